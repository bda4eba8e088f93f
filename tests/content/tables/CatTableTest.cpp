// The cat table's lookups: all follow file order, "none" when nothing matches.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/CatTable.h"

namespace {

using table_test::TableTest;

// File order differs from key order on purpose: "first" must mean first in the file.
constexpr const char* kCats = R"({
  "Cat1_2":  {"Stage": 1, "Level": 2, "Decoration1": "d_a", "Decoration2": "d_shared"},
  "Cat1_1":  {"Stage": 1, "Level": 1, "Decoration3": "d_c"},
  "Cat2_1":  {"Stage": 2, "Level": 1, "Decoration1": "d_shared", "Decoration2": "d_b"},
  "Cat1_1b": {"Stage": 1, "Level": 1},
  "Cat1_5":  {"Stage": 1, "Level": 5},
  "Cat3_n":  {"Stage": 3, "Level": -4}
})";

class CatTableTest : public TableTest {
 protected:
  CatTable table{kCats};
};

TEST_F(CatTableTest, StageCatListGivesTheStagesCatsInFileOrder) {
  struct Case {
    int stage;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {
      {1, {"Cat1_2", "Cat1_1", "Cat1_1b", "Cat1_5"}},
      {2, {"Cat2_1"}},
      {9, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(table.StageCatList(c.stage), c.ids) << "stage " << c.stage;
}

TEST_F(CatTableTest, LevelToIDAndStage1stCatGiveTheFirstMatchOrNone) {
  struct Case {
    int stage;
    int level;
    std::optional<std::string> id;
  };
  const std::vector<Case> cases = {
      {1, 1, "Cat1_1"},  // not Cat1_1b, which comes later
      {1, 5, "Cat1_5"}, {2, 1, "Cat2_1"}, {2, 2, std::nullopt}, {9, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.LevelToID(c.stage, c.level), c.id) << c.stage << "/" << c.level;
    if (c.level == 1) {
      EXPECT_EQ(table.Stage1stCat(c.stage), c.id) << "stage " << c.stage;
    }
  }
}

TEST_F(CatTableTest, MaxLevelIsTheHighestLevelOfTheStageAndZeroWithoutCats) {
  const std::vector<std::pair<int, int>> cases = {{1, 5}, {2, 1}, {3, -4}, {9, 0}};
  for (const auto& [stage, level] : cases) EXPECT_EQ(table.MaxLevel(stage), level) << "stage " << stage;
  EXPECT_EQ(CatTable().MaxLevel(1), 0);
  EXPECT_EQ(CatTable().Stage1stCat(1), std::nullopt);
}

TEST_F(CatTableTest, DecorationToIDFindsTheFirstCatWearingItInAnySlot) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"d_a", "Cat1_2"},       // first slot
      {"d_b", "Cat2_1"},       // second slot
      {"d_c", "Cat1_1"},       // third slot
      {"d_shared", "Cat1_2"},  // worn by two cats: the first in the file
      {"d_none", std::nullopt},
  };
  for (const auto& [decoration, id] : cases) EXPECT_EQ(table.DecorationToID(decoration), id) << decoration;
}

}  // namespace
