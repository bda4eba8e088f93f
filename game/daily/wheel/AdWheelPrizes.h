#pragma once
// The ad wheel's one table of sectors: the weight of each sector in the draw
// and the free gems it is worth. The same table names the amount on the
// wheel, in the reward popup, in the saved prize, in the payment and in the
// reopening of a saved prize, so what the player is shown is what is paid.
//
//   sector  0    1     2    3    4    5
//   weight  500  1500  750  500  750  1500
//   gems    50   10    20   50   20   10
//
// Sectors of equal weight pay equal amounts (1 with 5, 2 with 4).

#include <cstdint>
#include <vector>

#include "framework/save/DailyWheelSaveGift.h"
#include "game/daily/wheel/RewardItemAwardWeight.h"

class AdWheelPrizes {
 public:
  static constexpr int SECTORS = 6;

  // Free gems of a sector; 0 outside 0 to 5.
  static std::int64_t GemsOf(int sector);
  // The saved-prize value of a sector (Gem50, Gem20 or Gem10); None outside 0 to 5.
  static DailyWheelSaveGift GiftOf(int sector);
  // The gems a saved prize is worth; 0 for None or a prize the ad wheel does not give.
  static std::int64_t GemsOfGift(DailyWheelSaveGift gift);
  // The sector to reopen a saved prize on: the first sector of that amount not yet won, else the first of
  // that amount; -1 for a prize the ad wheel does not give.
  static int SectorOfGift(DailyWheelSaveGift gift, const std::vector<int>& won);
  // The six weight records in sector order.
  static std::vector<RewardItemAwardWeight> Weights();
  // The records of the sectors not in won, in order; all six when six or more are won.
  static std::vector<RewardItemAwardWeight> WeightsNotWon(const std::vector<int>& won);
  // True when all six sectors are in won.
  static bool AllWon(const std::vector<int>& won);
};
