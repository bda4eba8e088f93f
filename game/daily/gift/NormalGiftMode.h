#pragma once
// The gift popup's usual closing: the "no" sound, hide, the game's close-popup check.

#include "game/daily/gift/GiftUIMode.h"

class NormalGiftMode : public GiftUIMode {
 public:
  using GiftUIMode::GiftUIMode;
  void Hide() override;
};
