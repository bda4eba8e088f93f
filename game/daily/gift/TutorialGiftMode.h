#pragma once
// Closing the tutorial's rare box: the usual closing, then the popup turns to
// its normal mode and the tutorial goes on with its current step.

#include "game/daily/gift/GiftUIMode.h"

class TutorialGiftMode : public GiftUIMode {
 public:
  using GiftUIMode::GiftUIMode;
  void Hide() override;
};
