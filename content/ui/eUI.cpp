/*
 * Turns popup identities into their names and lists them all. Both functions rest on the enum's
 * values being a gapless run from 0 to eUICount - 1, so a value serves directly as an index into
 * the name table. No state changes after start-up: the table is a compile-time constant and the
 * list is built anew on each call. A member added, moved or removed in the enum therefore needs
 * the same change in eUICount and in the table.
 */
#include "content/ui/eUI.h"

namespace {

// Ordered by enum value, because ToName looks up by position: index 11 holds "NewCat" as
// eUI::NewCat is 11. A surplus entry fails to compile, but a missing one does not: the last slots
// would just hold empty views.
constexpr std::array<std::string_view, eUICount> kNames = {"None",
                                                           "BackMask",
                                                           "LogoShare",
                                                           "PlatformEditor",
                                                           "Share",
                                                           "Album",
                                                           "IAP",
                                                           "State",
                                                           "Option",
                                                           "Achievement",
                                                           "Shop",
                                                           "NewCat",
                                                           "Gift",
                                                           "Quit",
                                                           "NoSpace",
                                                           "DailyWheel",
                                                           "Gacha",
                                                           "GachaStart",
                                                           "GachaShow",
                                                           "GachaFinal",
                                                           "SpeedUp",
                                                           "Offline",
                                                           "LevelUp",
                                                           "Daily",
                                                           "Rate",
                                                           "AdsUpgrade",
                                                           "DailyWheelReward",
                                                           "PopupDailyReward",
                                                           "PopupAdsFreeGem",
                                                           "PopupAdsFree5X",
                                                           "PopupDecorationShare",
                                                           "PopupPowerUpInfo",
                                                           "NoGem",
                                                           "NoobPack",
                                                           "Tip",
                                                           "PopupGetFreeGem",
                                                           "DailyWheelRewardNew",
                                                           "DailyWheelNew"};

}  // namespace

std::array<eUI, eUICount> AlleUI() {
  std::array<eUI, eUICount> all{};
  // Casting the counter yields real members only while the values have no gaps.
  for (int i = 0; i < eUICount; ++i) all[static_cast<std::size_t>(i)] = static_cast<eUI>(i);
  return all;
}

std::string_view ToName(eUI ui) {
  const int value = static_cast<int>(ui);
  // Any int can be cast to eUI, so the range is checked before indexing: -1 and 38 both give an
  // empty view.
  if (value < 0 || value >= eUICount) return {};
  return kNames[static_cast<std::size_t>(value)];
}
