#pragma once
// How an account binding from the option popup ended, with the line the
// popup shows: magenta when it succeeded, red when it did not.

#include <string>

struct BindAccountResult {
  bool success = false;
  // The backend's code; 0 on success, and also 0 when no readable reply came.
  int code = 0;
  std::string message;
};
