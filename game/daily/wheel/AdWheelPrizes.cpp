/*
 * Serves the ad wheel's draw and payout from one constant table. A sector's gift value is derived
 * from its gems, and the ways back from a saved gift search through that same derivation, so an
 * amount changed in the table reaches both directions. The class keeps no state; callers pass in
 * the list of sectors already won.
 */
#include "game/daily/wheel/AdWheelPrizes.h"

#include <algorithm>

namespace {

struct Sector {
  int weight;
  std::int64_t gems;
};

// The weights add up to 5500, so the two 50-gem sectors together hold 1000 of 5500.
constexpr Sector kSectors[AdWheelPrizes::SECTORS] = {{500, 50}, {1500, 10}, {750, 20},
                                                     {500, 50}, {750, 20},  {1500, 10}};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::int64_t AdWheelPrizes::GemsOf(int sector) {
  return sector >= 0 && sector < SECTORS ? kSectors[sector].gems : 0;
}

// Switches on the amount, so a new amount in the table needs its own case here; without one its
// sector would give None.
DailyWheelSaveGift AdWheelPrizes::GiftOf(int sector) {
  switch (GemsOf(sector)) {
    case 50:
      return DailyWheelSaveGift::Gem50;
    case 20:
      return DailyWheelSaveGift::Gem20;
    case 10:
      return DailyWheelSaveGift::Gem10;
    default:
      return DailyWheelSaveGift::None;
  }
}

std::int64_t AdWheelPrizes::GemsOfGift(DailyWheelSaveGift gift) {
  for (int sector = 0; sector < SECTORS; ++sector)
    if (GiftOf(sector) == gift && gift != DailyWheelSaveGift::None) return kSectors[sector].gems;
  return 0;
}

// With Gem50 and won {0}, sector 0 is only remembered and 3 is returned; with won {0, 3} the
// remembered 0 comes back.
int AdWheelPrizes::SectorOfGift(DailyWheelSaveGift gift, const std::vector<int>& won) {
  int first = -1;
  for (int sector = 0; sector < SECTORS; ++sector) {
    if (gift == DailyWheelSaveGift::None || GiftOf(sector) != gift) continue;
    if (!Contains(won, sector)) return sector;
    if (first < 0) first = sector;
  }
  return first;
}

std::vector<RewardItemAwardWeight> AdWheelPrizes::Weights() {
  std::vector<RewardItemAwardWeight> weights;
  // The index stored is the sector itself, which still identifies a record after others have been
  // erased.
  for (int sector = 0; sector < SECTORS; ++sector) weights.push_back({sector, kSectors[sector].weight});
  return weights;
}

// Looks for each sector by number, so duplicates in won do not count twice.
bool AdWheelPrizes::AllWon(const std::vector<int>& won) {
  for (int sector = 0; sector < SECTORS; ++sector)
    if (!Contains(won, sector)) return false;
  return true;
}

std::vector<RewardItemAwardWeight> AdWheelPrizes::WeightsNotWon(const std::vector<int>& won) {
  std::vector<RewardItemAwardWeight> weights = Weights();
  // Returns the full list here because filtering would leave nothing to draw from.
  if (AllWon(won)) return weights;
  std::erase_if(weights, [&](const RewardItemAwardWeight& w) { return Contains(won, w.index); });
  return weights;
}
