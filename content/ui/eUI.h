#pragma once
// The identities of the game's popups. The value orders the popup line:
// of several popups due at once, the lowest value opens first.

#include <array>
#include <string_view>

enum class eUI : int {
  None = 0,
  BackMask = 1,
  LogoShare = 2,
  PlatformEditor = 3,
  Share = 4,
  Album = 5,
  IAP = 6,
  State = 7,
  Option = 8,
  Achievement = 9,
  Shop = 10,
  NewCat = 11,
  Gift = 12,
  Quit = 13,
  NoSpace = 14,
  DailyWheel = 15,
  Gacha = 16,
  GachaStart = 17,
  GachaShow = 18,
  GachaFinal = 19,
  SpeedUp = 20,
  Offline = 21,
  LevelUp = 22,
  Daily = 23,
  Rate = 24,
  AdsUpgrade = 25,
  DailyWheelReward = 26,
  PopupDailyReward = 27,
  PopupAdsFreeGem = 28,
  PopupAdsFree5X = 29,
  PopupDecorationShare = 30,
  PopupPowerUpInfo = 31,
  NoGem = 32,
  NoobPack = 33,
  Tip = 34,
  PopupGetFreeGem = 35,
  DailyWheelRewardNew = 36,
  DailyWheelNew = 37,
};

// Number of members, None included.
inline constexpr int eUICount = 38;

// Every member in ascending value, None first.
std::array<eUI, eUICount> AlleUI();
// The member's name ("NewCat"); "" for a value that is no member.
std::string_view ToName(eUI ui);
