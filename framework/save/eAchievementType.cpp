/*
 * Converts achievement types to names and back by scanning one shared table, so both directions
 * agree.
 */
#include "framework/save/eAchievementType.h"

#include <utility>

namespace {

// The size is fixed at 11: an extra entry fails to compile, while a missing one leaves a zero
// value paired with an empty name.
constexpr std::array<std::pair<eAchievementType, std::string_view>, 11> kNames = {{
    {eAchievementType::ClickCloneBox, "ClickCloneBox"},
    {eAchievementType::TypesOfCats, "TypesOfCats"},
    {eAchievementType::KindsOfNProps, "KindsOfNProps"},
    {eAchievementType::KindsOfRProps, "KindsOfRProps"},
    {eAchievementType::KindsOfSRProps, "KindsOfSRProps"},
    {eAchievementType::UpgradeNProps, "UpgradeNProps"},
    {eAchievementType::UpgradeRProps, "UpgradeRProps"},
    {eAchievementType::UpgradeSRProps, "UpgradeSRProps"},
    {eAchievementType::BuyCatTimes, "BuyCatTimes"},
    {eAchievementType::OpenBoxTimes, "OpenBoxTimes"},
    {eAchievementType::MergeTimes, "MergeTimes"},
}};

}  // namespace

std::string_view ToName(eAchievementType type) {
  for (const auto& [value, name] : kNames) {
    if (value == type) return name;
  }
  return {};
}

// The whole text must match: "MergeTimes" gives the member with value 11, "mergeTimes" gives
// nullopt.
std::optional<eAchievementType> ParseAchievementType(std::string_view name) {
  for (const auto& [value, member] : kNames) {
    if (member == name) return value;
  }
  return std::nullopt;
}
