/*
 * A fixed table links each popup identity to its class name and its template file name. Lookups by
 * identity index straight into the table, while FindByClass searches the other way and is what
 * lets UIStation get from a popup class to its identity.
 */
#include "content/ui/aUIAttribute.h"

#include <array>
#include <cstddef>

namespace {

// Both views point at string literals, so the names handed out stay valid for the whole process.
struct Entry {
  std::string_view classType;
  std::string_view fileName;
};

// Row position is the identity's numeric value, so rows must stay in the order of eUI: value 5
// reads the PopupAlbum row. Inserting an identity in the middle needs a row at the same place.
constexpr std::array<Entry, eUICount> kEntries = {{
    {"", ""},
    {"BackMask", "BackMask"},
    {"LogoShare", "LogoShare"},
    {"PlatformEditor", "PlatformEditor"},
    {"PopupShare", "PopupShare"},
    {"PopupAlbum", "PopupAlbum"},
    {"PopupIAP", "PopupIAP"},
    {"PopupState", "PopupState"},
    {"PopupOption", "PopupOption"},
    {"PopupAchievement", "PopupAchievement"},
    {"PopupShop", "PopupShop"},
    {"PopupNewCat", "PopupNewCat"},
    {"PopupGift", "PopupGift"},
    {"PopupQuit", "PopupQuit"},
    {"PopupNoSpace", "PopupNoSpace"},
    {"PopupDailyWheel", "PopupDailyWheel"},
    {"PopupGacha", "PopupGacha"},
    {"PopupGachaStart", "PopupGachaStart"},
    {"PopupGachaShow", "PopupGachaShow"},
    {"PopupGachaFinal", "PopupGachaFinal"},
    {"PopupSpeedUp", "PopupSpeedUp"},
    {"PopupOffline", "PopupOffline"},
    {"PopupLevelUp", "PopupLevelUp"},
    {"PopupDaily", "PopupDaily"},
    {"PopupRate", "PopupRate"},
    {"PopupAdsUpgrade", "PopupAdsUpgrade"},
    {"PopupDailyWheelReward", "PopupDailyWheelReward"},
    {"PopupDailyReward", "PopupDailyReward"},
    {"PopupAdsFreeGem", "PopupAdsFreeGem"},
    {"PopupAdsFree5X", "PopupAdsFree5X"},
    {"PopupDecorationShare", "PopupDecorationShare"},
    {"PopupPowerUpInfo", "PopupPowerUpInfo"},
    {"PopupNoGem", "PopupNoGem"},
    {"PopupNoobPack", "PopupNoobPack"},
    {"PopupTip", "PopupTip"},
    {"PopupGetFreeGem", "PopupGetFreeGem"},
    {"PopupDailyWheelRewardNew", "PopupDailyWheelRewardNew"},
    {"PopupDailyWheelNew", "PopupDailyWheelNew"},
}};

// Values outside 0 to eUICount - 1 give null, which the getters turn into an empty view.
const Entry* EntryOf(eUI ui) {
  const int value = static_cast<int>(ui);
  if (value < 0 || value >= eUICount) return nullptr;
  return &kEntries[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view aUIAttribute::GetClassType(eUI ui) {
  const Entry* entry = EntryOf(ui);
  return entry ? entry->classType : std::string_view{};
}

std::string_view aUIAttribute::GetFileName(eUI ui) {
  const Entry* entry = EntryOf(ui);
  return entry ? entry->fileName : std::string_view{};
}

// Compares whole names, case included, and returns the first match. An unknown or empty name gives
// None, which Canvas logs.
eUI aUIAttribute::FindByClass(std::string_view className) {
  if (className.empty()) return eUI::None;
  for (const eUI ui : AlleUI())
    if (GetClassType(ui) == className) return ui;
  return eUI::None;
}
