#pragma once
// The lucky wheel's prizes by sector, and the way back from a saved prize to
// its sector (the wheel offers a saved prize again when it next opens).
//
//   sector  0       1         2       3    4       5
//   prize   50 gems speed-up  20 gems cat  10 gems gift box

#include <cstdint>

#include "framework/save/DailyWheelSaveGift.h"

class LuckyWheelPrizes {
 public:
  static constexpr int SPEED_UP_SECONDS = 300;
  static constexpr int SPEED_UP_MINUTES = SPEED_UP_SECONDS / 60;

  // The saved-prize value of a sector; None for an index outside 0 to 5.
  static DailyWheelSaveGift GiftOf(int sector);
  // The sector of a saved prize; -1 for None or an unknown value.
  static int SectorOf(DailyWheelSaveGift gift);
  // Free gems paid by a sector (0 for the speed-up, cat and gift box sectors).
  static std::int64_t GemsOf(int sector);
};
