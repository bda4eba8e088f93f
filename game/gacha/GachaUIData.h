#pragma once
// One granted item of a draw, as the draw screens show it: counts and levels
// before and after the grant, and whether it was the player's first copy.

#include <cstdint>
#include <string>

struct GachaUIData {
  std::string ID;
  bool IsNew = false;
  std::int64_t OldCount = 0;
  std::int64_t NewCount = 0;
  int OldLevel = 0;
  int NewLevel = 0;
};
