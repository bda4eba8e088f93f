#pragma once
// The features the player has reached or been shown, one bit each. The record
// keeps the whole set as one number (`FeatureTip`); a tip is "had" when all of
// its bits are set. The values are saved, so they must never change.

enum class eFeatureTip : int {
  None = 0,
  Finished_T1 = 1,
  ClickBoxCloner = 2,
  CatLv2 = 4,
  CatLv3 = 8,
  CatLv4 = 16,
  CatLv5 = 32,
  CatLv6 = 64,
  CatLv7 = 128,
  Editor = 256,
  Gacha = 512,
  Achievement = 1024,
  DailyReward = 2048,
  DailyWheel = 4096,
  OpenShop = 8192,
  ShopGift = 16384,
  RatePop = 32768,
  CatLv8 = 65536,
};

// Set arithmetic, so callers can write `tips | eFeatureTip::Gacha` as with any flag set.
constexpr eFeatureTip operator|(eFeatureTip a, eFeatureTip b) {
  return static_cast<eFeatureTip>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr eFeatureTip operator&(eFeatureTip a, eFeatureTip b) {
  return static_cast<eFeatureTip>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr eFeatureTip operator^(eFeatureTip a, eFeatureTip b) {
  return static_cast<eFeatureTip>(static_cast<int>(a) ^ static_cast<int>(b));
}
constexpr eFeatureTip operator~(eFeatureTip a) { return static_cast<eFeatureTip>(~static_cast<int>(a)); }
constexpr eFeatureTip& operator|=(eFeatureTip& a, eFeatureTip b) { return a = a | b; }
constexpr eFeatureTip& operator&=(eFeatureTip& a, eFeatureTip b) { return a = a & b; }
constexpr eFeatureTip& operator^=(eFeatureTip& a, eFeatureTip b) { return a = a ^ b; }
