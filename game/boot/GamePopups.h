#pragma once
// The popup classes the game has, one line each: POPUP(Class). Each class
// registers its template fields in its own source file (POPUP_REGISTRATION,
// content/ui/PopupRegistration.h); this list only makes the game call those
// registrations at start-up. The class must have its row in
// content/ui/eUIList.h (checked when this compiles). A popup whose line is
// missing here cannot be built from its template: the station logs it as not
// in the game yet.
#define GAME_POPUPS(POPUP)        \
  POPUP(PopupState)               \
  POPUP(PopupNewCat)              \
  POPUP(PopupQuit)                \
  POPUP(PopupOffline)             \
  POPUP(PopupLevelUp)             \
  POPUP(PopupPowerUpInfo)         \
  POPUP(PopupTip)                 \
  POPUP(PopupShop)                \
  POPUP(PopupNoGem)               \
  POPUP(PopupNoSpace)             \
  POPUP(PopupAdsFree5X)           \
  POPUP(PopupAdsFreeGem)          \
  POPUP(PopupGetFreeGem)          \
  POPUP(PopupNoobPack)            \
  POPUP(PopupSpeedUp)             \
  POPUP(PopupGift)                \
  POPUP(LogoShare)                \
  POPUP(PopupOption)              \
  POPUP(PopupRate)                \
  POPUP(PopupAchievement)         \
  POPUP(PopupIAP)                 \
  POPUP(PopupGachaStart)          \
  POPUP(PopupGachaShow)           \
  POPUP(PopupGachaFinal)          \
  POPUP(PopupDaily)               \
  POPUP(PopupDailyReward)         \
  POPUP(PopupDailyWheel)          \
  POPUP(PopupDailyWheelReward)    \
  POPUP(PopupDailyWheelNew)       \
  POPUP(PopupDailyWheelRewardNew) \
  POPUP(PlatformEditor)           \
  POPUP(PopupAlbum)               \
  POPUP(PopupShare)               \
  POPUP(PopupDecorationShare)

// Registers the template fields of every popup class of the list.
void RegisterGamePopups();
