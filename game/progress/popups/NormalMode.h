#pragma once
// The new-cat popup once every level tip is behind the player: it closes,
// and a high enough best cat asks once for a rating.

#include "game/progress/popups/NewCatUIMode.h"

class NormalMode : public NewCatUIMode {
 public:
  using NewCatUIMode::NewCatUIMode;
  void Hide() override;
};
