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
// X(Member, Value, Class, "Template", BackKey, AdOnShow, AdOnHide)
//
// The two advertisement columns are what the popup kit does when the popup
// opens and when it closes (once per opening, however often Show and Hide
// run): push the feed-ad stack or clear the popup advertisement on opening;
// pop the stack or bring the banner back on closing. Popups never call these
// themselves.
#define EUI_NO_BACK_KEY 0
#define EUI_SWALLOWS_BACK_KEY (-1)
#define EUI_AD_NONE 0
#define EUI_AD_PUSH 1
#define EUI_AD_CLEAR 2
#define EUI_AD_POP 1
#define EUI_AD_BANNER 2

#define EUI_LIST(X)                                                                                       \
  X(BackMask, 1, BackMask, "BackMask", EUI_NO_BACK_KEY, EUI_AD_NONE, EUI_AD_NONE)                         \
  X(LogoShare, 2, LogoShare, "LogoShare", EUI_NO_BACK_KEY, EUI_AD_NONE, EUI_AD_NONE)                      \
  X(PlatformEditor, 3, PlatformEditor, "PlatformEditor", 18, EUI_AD_CLEAR, EUI_AD_POP)                    \
  X(Share, 4, PopupShare, "PopupShare", 11, EUI_AD_CLEAR, EUI_AD_BANNER)                                  \
  X(Album, 5, PopupAlbum, "PopupAlbum", 17, EUI_AD_CLEAR, EUI_AD_POP)                                     \
  X(IAP, 6, PopupIAP, "PopupIAP", 5, EUI_AD_PUSH, EUI_AD_POP)                                             \
  X(State, 7, PopupState, "PopupState", 10, EUI_AD_NONE, EUI_AD_NONE)                                     \
  X(Option, 8, PopupOption, "PopupOption", 7, EUI_AD_PUSH, EUI_AD_POP)                                    \
  X(Achievement, 9, PopupAchievement, "PopupAchievement", 16, EUI_AD_PUSH, EUI_AD_POP)                    \
  X(Shop, 10, PopupShop, "PopupShop", 8, EUI_AD_PUSH, EUI_AD_POP)                                         \
  X(NewCat, 11, PopupNewCat, "PopupNewCat", 20, EUI_AD_CLEAR, EUI_AD_BANNER)                              \
  X(Gift, 12, PopupGift, "PopupGift", 22, EUI_AD_NONE, EUI_AD_NONE)                                       \
  X(Quit, 13, PopupQuit, "PopupQuit", 29, EUI_AD_PUSH, EUI_AD_POP)                                        \
  X(NoSpace, 14, PopupNoSpace, "PopupNoSpace", 1, EUI_AD_PUSH, EUI_AD_POP)                                \
  X(DailyWheel, 15, PopupDailyWheel, "PopupDailyWheel", 26, EUI_AD_CLEAR, EUI_AD_NONE)                    \
  X(Gacha, 16, PopupGacha, "PopupGacha", EUI_SWALLOWS_BACK_KEY, EUI_AD_NONE, EUI_AD_NONE)                 \
  X(GachaStart, 17, PopupGachaStart, "PopupGachaStart", EUI_SWALLOWS_BACK_KEY, EUI_AD_PUSH, EUI_AD_POP)   \
  X(GachaShow, 18, PopupGachaShow, "PopupGachaShow", EUI_SWALLOWS_BACK_KEY, EUI_AD_CLEAR, EUI_AD_POP)     \
  X(GachaFinal, 19, PopupGachaFinal, "PopupGachaFinal", EUI_SWALLOWS_BACK_KEY, EUI_AD_CLEAR, EUI_AD_POP)  \
  X(SpeedUp, 20, PopupSpeedUp, "PopupSpeedUp", EUI_NO_BACK_KEY, EUI_AD_NONE, EUI_AD_NONE)                 \
  X(Offline, 21, PopupOffline, "PopupOffline", 19, EUI_AD_CLEAR, EUI_AD_POP)                              \
  X(LevelUp, 22, PopupLevelUp, "PopupLevelUp", 21, EUI_AD_PUSH, EUI_AD_POP)                               \
  X(Daily, 23, PopupDaily, "PopupDaily", 24, EUI_AD_PUSH, EUI_AD_POP)                                     \
  X(Rate, 24, PopupRate, "PopupRate", 6, EUI_AD_NONE, EUI_AD_NONE)                                        \
  X(AdsUpgrade, 25, PopupAdsUpgrade, "PopupAdsUpgrade", EUI_NO_BACK_KEY, EUI_AD_PUSH, EUI_AD_POP)         \
  X(DailyWheelReward, 26, PopupDailyWheelReward, "PopupDailyWheelReward", 25, EUI_AD_NONE, EUI_AD_POP)    \
  X(PopupDailyReward, 27, PopupDailyReward, "PopupDailyReward", 23, EUI_AD_PUSH, EUI_AD_POP)              \
  X(PopupAdsFreeGem, 28, PopupAdsFreeGem, "PopupAdsFreeGem", 14, EUI_AD_PUSH, EUI_AD_POP)                 \
  X(PopupAdsFree5X, 29, PopupAdsFree5X, "PopupAdsFree5X", 13, EUI_AD_PUSH, EUI_AD_POP)                    \
  X(PopupDecorationShare, 30, PopupDecorationShare, "PopupDecorationShare", 12, EUI_AD_CLEAR, EUI_AD_POP) \
  X(PopupPowerUpInfo, 31, PopupPowerUpInfo, "PopupPowerUpInfo", 9, EUI_AD_CLEAR, EUI_AD_POP)              \
  X(NoGem, 32, PopupNoGem, "PopupNoGem", 2, EUI_AD_PUSH, EUI_AD_POP)                                      \
  X(NoobPack, 33, PopupNoobPack, "PopupNoobPack", 15, EUI_AD_PUSH, EUI_AD_POP)                            \
  X(Tip, 34, PopupTip, "PopupTip", 3, EUI_AD_NONE, EUI_AD_NONE)                                           \
  X(PopupGetFreeGem, 35, PopupGetFreeGem, "PopupGetFreeGem", 4, EUI_AD_PUSH, EUI_AD_POP)                  \
  X(DailyWheelRewardNew, 36, PopupDailyWheelRewardNew, "PopupDailyWheelRewardNew", 27, EUI_AD_NONE,       \
    EUI_AD_POP)                                                                                           \
  X(DailyWheelNew, 37, PopupDailyWheelNew, "PopupDailyWheelNew", 28, EUI_AD_CLEAR, EUI_AD_NONE)
