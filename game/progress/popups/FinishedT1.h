#pragma once
// The new-cat popup right after the first tutorial, while the box cloner's
// tip has not been had: closing runs the tutorial dispatcher (which starts
// the box cloner's tip) and moves on to the level tips.

#include "game/progress/popups/NewCatUIMode.h"

class FinishedT1 : public NewCatUIMode {
 public:
  using NewCatUIMode::NewCatUIMode;
  // Once the box cloner's tip is had, switches to the level tips and applies one.
  void Show(const std::string& id) override;
  void Hide() override;
};
