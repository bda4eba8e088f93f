#pragma once
// The one list of the game's popup identities. Every row declares one eUI
// member: its value (which also orders the popup line: of several popups due
// at once, the lowest value opens first), the class of its popup script, the
// name of its template in the ui bundle, and its rank in the back-key order
// (1 is asked first; EUI_NO_BACK_KEY: never handed the back key;
// EUI_SWALLOWS_BACK_KEY: while it is open the back key does nothing).
//
// The enumeration, the member names, the attribute rows and the back-key
// order are all generated from this list (eUI.h, aUIAttribute.h), and
// compile-time checks there hold it together: values run 1, 2, 3, ... in row
// order, and the back-key ranks are 1..N without gaps or repeats. A row says
// nothing about whether the game has the popup's class yet: that is the game's
// list of popup classes (game/boot/GamePopups.h).
//
// X(Member, Value, Class, "Template", BackKey)
#define EUI_NO_BACK_KEY 0
#define EUI_SWALLOWS_BACK_KEY (-1)

#define EUI_LIST(X)                                                                    \
  X(BackMask, 1, BackMask, "BackMask", EUI_NO_BACK_KEY)                                \
  X(LogoShare, 2, LogoShare, "LogoShare", EUI_NO_BACK_KEY)                             \
  X(PlatformEditor, 3, PlatformEditor, "PlatformEditor", EUI_NO_BACK_KEY)              \
  X(Share, 4, PopupShare, "PopupShare", 11)                                            \
  X(Album, 5, PopupAlbum, "PopupAlbum", 17)                                            \
  X(IAP, 6, PopupIAP, "PopupIAP", 5)                                                   \
  X(State, 7, PopupState, "PopupState", 10)                                            \
  X(Option, 8, PopupOption, "PopupOption", 7)                                          \
  X(Achievement, 9, PopupAchievement, "PopupAchievement", 16)                          \
  X(Shop, 10, PopupShop, "PopupShop", 8)                                               \
  X(NewCat, 11, PopupNewCat, "PopupNewCat", 19)                                        \
  X(Gift, 12, PopupGift, "PopupGift", 21)                                              \
  X(Quit, 13, PopupQuit, "PopupQuit", 28)                                              \
  X(NoSpace, 14, PopupNoSpace, "PopupNoSpace", 1)                                      \
  X(DailyWheel, 15, PopupDailyWheel, "PopupDailyWheel", 25)                            \
  X(Gacha, 16, PopupGacha, "PopupGacha", EUI_SWALLOWS_BACK_KEY)                        \
  X(GachaStart, 17, PopupGachaStart, "PopupGachaStart", EUI_SWALLOWS_BACK_KEY)         \
  X(GachaShow, 18, PopupGachaShow, "PopupGachaShow", EUI_SWALLOWS_BACK_KEY)            \
  X(GachaFinal, 19, PopupGachaFinal, "PopupGachaFinal", EUI_SWALLOWS_BACK_KEY)         \
  X(SpeedUp, 20, PopupSpeedUp, "PopupSpeedUp", EUI_NO_BACK_KEY)                        \
  X(Offline, 21, PopupOffline, "PopupOffline", 18)                                     \
  X(LevelUp, 22, PopupLevelUp, "PopupLevelUp", 20)                                     \
  X(Daily, 23, PopupDaily, "PopupDaily", 23)                                           \
  X(Rate, 24, PopupRate, "PopupRate", 6)                                               \
  X(AdsUpgrade, 25, PopupAdsUpgrade, "PopupAdsUpgrade", EUI_NO_BACK_KEY)               \
  X(DailyWheelReward, 26, PopupDailyWheelReward, "PopupDailyWheelReward", 24)          \
  X(PopupDailyReward, 27, PopupDailyReward, "PopupDailyReward", 22)                    \
  X(PopupAdsFreeGem, 28, PopupAdsFreeGem, "PopupAdsFreeGem", 14)                       \
  X(PopupAdsFree5X, 29, PopupAdsFree5X, "PopupAdsFree5X", 13)                          \
  X(PopupDecorationShare, 30, PopupDecorationShare, "PopupDecorationShare", 12)        \
  X(PopupPowerUpInfo, 31, PopupPowerUpInfo, "PopupPowerUpInfo", 9)                     \
  X(NoGem, 32, PopupNoGem, "PopupNoGem", 2)                                            \
  X(NoobPack, 33, PopupNoobPack, "PopupNoobPack", 15)                                  \
  X(Tip, 34, PopupTip, "PopupTip", 3)                                                  \
  X(PopupGetFreeGem, 35, PopupGetFreeGem, "PopupGetFreeGem", 4)                        \
  X(DailyWheelRewardNew, 36, PopupDailyWheelRewardNew, "PopupDailyWheelRewardNew", 26) \
  X(DailyWheelNew, 37, PopupDailyWheelNew, "PopupDailyWheelNew", 27)
