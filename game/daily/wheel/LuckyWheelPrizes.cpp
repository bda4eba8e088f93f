/*
 * Maps the lucky wheel's sectors to saved gifts and gems, and gifts back to sectors, through
 * constant arrays indexed by sector.
 */
#include "game/daily/wheel/LuckyWheelPrizes.h"

namespace {

constexpr DailyWheelSaveGift kGifts[] = {DailyWheelSaveGift::Gem50, DailyWheelSaveGift::SpeedUp,
                                         DailyWheelSaveGift::Gem20, DailyWheelSaveGift::Cat,
                                         DailyWheelSaveGift::Gem10, DailyWheelSaveGift::GiftBox};
// Must stay in the same sector order as kGifts, with kSectors entries in both, since the range
// checks rely on that count.
constexpr std::int64_t kGems[] = {50, 0, 20, 0, 10, 0};
constexpr int kSectors = 6;

}  // namespace

DailyWheelSaveGift LuckyWheelPrizes::GiftOf(int sector) {
  return sector >= 0 && sector < kSectors ? kGifts[sector] : DailyWheelSaveGift::None;
}

// Each gift stands in kGifts once, so the match is unique: Gem20 gives 2, GiftBox gives 5.
int LuckyWheelPrizes::SectorOf(DailyWheelSaveGift gift) {
  if (gift == DailyWheelSaveGift::None) return -1;
  for (int sector = 0; sector < kSectors; ++sector)
    if (kGifts[sector] == gift) return sector;
  return -1;
}

std::int64_t LuckyWheelPrizes::GemsOf(int sector) {
  return sector >= 0 && sector < kSectors ? kGems[sector] : 0;
}
