#pragma once
// The counted actions achievements are about. The record keys its per-stage
// counters (`AchievementRecords`) by the member NAME, so names and values must
// never change.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class eAchievementType : std::uint8_t {
  ClickCloneBox = 1,
  TypesOfCats = 2,
  KindsOfNProps = 3,
  KindsOfRProps = 4,
  KindsOfSRProps = 5,
  UpgradeNProps = 6,
  UpgradeRProps = 7,
  UpgradeSRProps = 8,
  BuyCatTimes = 9,
  OpenBoxTimes = 10,
  MergeTimes = 11,
};

// Every member in value order, for code that needs one of something per type.
inline constexpr std::array<eAchievementType, 11> kAllAchievementTypes = {
    eAchievementType::ClickCloneBox, eAchievementType::TypesOfCats,    eAchievementType::KindsOfNProps,
    eAchievementType::KindsOfRProps, eAchievementType::KindsOfSRProps, eAchievementType::UpgradeNProps,
    eAchievementType::UpgradeRProps, eAchievementType::UpgradeSRProps, eAchievementType::BuyCatTimes,
    eAchievementType::OpenBoxTimes,  eAchievementType::MergeTimes,
};

// The member's name ("ClickCloneBox", ...); "" for a value outside the enumeration.
std::string_view ToName(eAchievementType type);

// The member with exactly this name (case-sensitive); nothing for any other text.
std::optional<eAchievementType> ParseAchievementType(std::string_view name);
