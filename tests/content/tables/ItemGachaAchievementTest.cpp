// The lookups of the item, gacha and achievement tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/GachaTable.h"
#include "content/tables/ItemTable.h"

namespace {

using table_test::TableTest;

class ItemGachaAchievementTest : public TableTest {};

TEST_F(ItemGachaAchievementTest, OnlyIsTrueOnlyForTheValueOne) {
  // The value 2 tells a comparison with 1 from a mere test for non-zero. A left-out field and an
  // absent row both read as false.
  const ItemTable table(R"({"one": {"Only": 1}, "two": {"Only": 2}, "zero": {"Only": 0}, "none": {}})");
  const std::vector<std::pair<std::string, bool>> cases = {
      {"one", true}, {"two", false}, {"zero", false}, {"none", false}, {"absent", false}};
  for (const auto& [id, only] : cases) EXPECT_EQ(table.Only(id), only) << id;
}

TEST_F(ItemGachaAchievementTest, ItemListsFollowFileOrder) {
  // "19013" stands before "12010", so a list sorted by key would differ. "15020" has an Only of 2
  // and stays out of the first list, while its "MyCatParts" puts it in the second; "catparts"
  // fails on case alone.
  const ItemTable table(R"({
    "19013": {"Only": 1, "Feature": "BoxLv"},
    "15010": {"Feature": "CatParts_Hat"},
    "12010": {"Only": 1, "Feature": "Plate"},
    "15020": {"Feature": "MyCatParts", "Only": 2},
    "15030": {"Feature": "catparts"},
    "101":   {}
  })");
  EXPECT_EQ(table.OnlyItemList(), (std::vector<std::string>{"19013", "12010"}));
  EXPECT_EQ(table.CatPartsItemList(), (std::vector<std::string>{"15010", "15020"}))
      << "\"CatParts\" anywhere in the feature, case-sensitive";
}

TEST_F(ItemGachaAchievementTest, PoolGachaGivesThePoolsEntriesInFileOrder) {
  // "g4" has no Pool, which reads as zero, so it is found under pool 0 and not left out.
  const GachaTable table(R"({"g3": {"Pool": 2}, "g1": {"Pool": 11}, "g2": {"Pool": 2}, "g4": {}})");
  struct Case {
    int pool;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {{2, {"g3", "g2"}}, {11, {"g1"}}, {0, {"g4"}}, {5, {}}};
  for (const auto& c : cases) EXPECT_EQ(table.PoolGacha(c.pool), c.ids) << "pool " << c.pool;
}

TEST_F(ItemGachaAchievementTest, DataRankGivesANewDictionaryOfTheRanksRowsInFileOrder) {
  const AchievementTable table(R"({
    "m2": {"Type": 11, "Rank": 2, "Next": "m3"},
    "c1": {"Type": 1, "Rank": 1, "Next": "c2"},
    "m1": {"Type": 11, "Rank": 1, "Next": "m2"}
  })");
  // Held in a non-const variable because the test erases from it below.
  auto rankOne = table.DataRank(1);
  std::vector<std::string> keys;
  for (const auto& [id, row] : rankOne) keys.push_back(id);
  EXPECT_EQ(keys, (std::vector<std::string>{"c1", "m1"}));
  // The row under "m1" must equal the table's own, so filtering by rank changes nothing inside a
  // row.
  EXPECT_EQ(rankOne.at("m1"), table.Data("m1"));
  EXPECT_EQ(rankOne.at("c1").Type, eAchievementType::ClickCloneBox);
  EXPECT_TRUE(table.DataRank(7).empty());

  // Taking "c1" out of the returned dictionary must not reach the table: a second call still finds
  // both "c1" and "m1".
  rankOne.erase("c1");
  EXPECT_EQ(table.DataRank(1).size(), 2u) << "each call builds its own dictionary";
}

}  // namespace
