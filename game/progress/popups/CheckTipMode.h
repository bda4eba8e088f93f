#pragma once
// The new-cat popup while the level tips are still being handed out: each
// showing sets the tip of the best cat's level; closing runs the tutorial
// dispatcher unless a level-up popup is waiting (that one runs it).

#include "game/progress/popups/NewCatUIMode.h"

class CheckTipMode : public NewCatUIMode {
 public:
  using NewCatUIMode::NewCatUIMode;
  void Show(const std::string& id) override;
  void Hide() override;
};
