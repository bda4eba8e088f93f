// The achievement type names are saved as dictionary keys, so every member
// must map to its exact name and back.

#include "framework/save/eAchievementType.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

// The table is walked by index, so kAllAchievementTypes must keep this order: entry 0 is value 1
// and entry 10 is value 11.
TEST(eAchievementTypeTest, EveryMemberHasItsNameBothWays) {
  const std::vector<std::pair<int, std::string_view>> members = {
      {1, "ClickCloneBox"},  {2, "TypesOfCats"},   {3, "KindsOfNProps"}, {4, "KindsOfRProps"},
      {5, "KindsOfSRProps"}, {6, "UpgradeNProps"}, {7, "UpgradeRProps"}, {8, "UpgradeSRProps"},
      {9, "BuyCatTimes"},    {10, "OpenBoxTimes"}, {11, "MergeTimes"},
  };
  // Fatal on purpose, since the loop below indexes kAllAchievementTypes by the table's length.
  ASSERT_EQ(kAllAchievementTypes.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto [value, name] = members[i];
    const auto type = static_cast<eAchievementType>(value);
    EXPECT_EQ(kAllAchievementTypes[i], type) << name;
    EXPECT_EQ(ToName(type), name);
    EXPECT_EQ(ParseAchievementType(name), type) << name;
  }
}

// 0 and 12 lie just outside the range 1 to 11. Parsing is exact: case, a trailing space or the
// number as text makes it fail.
TEST(eAchievementTypeTest, OtherValuesAndTextsHaveNoMember) {
  EXPECT_EQ(ToName(static_cast<eAchievementType>(0)), "");
  EXPECT_EQ(ToName(static_cast<eAchievementType>(12)), "");
  for (const std::string_view text : {"", "mergeTimes", "MergeTimes ", "11", "None"}) {
    EXPECT_FALSE(ParseAchievementType(text).has_value()) << text;
  }
}

}  // namespace
