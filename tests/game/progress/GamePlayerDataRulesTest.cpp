/*
 * Checks the rules that tie the player record to the content tables, partly by asking the local
 * rules object and partly through the record calls that depend on it. The base fixture installs
 * its own GamePlayerDataRules in PlayerDataSystem, so the item count tests go through Record() and
 * never touch the local member. Expected numbers come from the small JSON tables of the support
 * header, such as a MaxMoney of 1000.
 */
#include <string>
#include <vector>

#include "game/progress/GamePlayerDataRules.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

class GamePlayerDataRulesTest : public progresstest::ProgressTest {
 protected:
  // Separate from the instance the record uses, so the direct questions need no set-up beyond the
  // tables and static state of the fixture.
  GamePlayerDataRules rules;
};

TEST_F(GamePlayerDataRulesTest, AnswersFromTheContentTables) {
  EXPECT_TRUE(rules.IsOnlyItem("12010"));
  EXPECT_FALSE(rules.IsOnlyItem("19011"));
  EXPECT_FALSE(rules.IsOnlyItem("no such item"));
  EXPECT_EQ(rules.MaxMoney(), 1000);
  EXPECT_DOUBLE_EQ(rules.SpeedUpLimitSecond(), 3600.0);
  EXPECT_DOUBLE_EQ(rules.CatCost("Cat1_2"), 250.0);
  EXPECT_EQ(rules.CatLevel("Cat1_3"), 3);
  EXPECT_EQ(rules.CatLevel("no such cat"), 0);
  EXPECT_EQ(rules.FirstRankAchievementIds(), (std::vector<std::string>{"click_1", "cats_1", "merge_1"}));
}

TEST_F(GamePlayerDataRulesTest, StartUpBlocksSavingUntilTheTowerStands) {
  SceneLoader::Initializing = true;
  EXPECT_TRUE(rules.IsInitializing());
  SceneLoader::Initializing = false;
  EXPECT_FALSE(rules.IsInitializing());
}

TEST_F(GamePlayerDataRulesTest, TheRecordHandsItsTipsToTheTutorial) {
  PlayerData data;
  // CatLv4 is left out on purpose: its check below proves that single flags are carried over, not
  // just that some tip is set.
  data.FeatureTip = eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv3;
  rules.InitializeTutorial(data);
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::CatLv3));
  EXPECT_FALSE(TutorialSystem::Instance()->HadTip(eFeatureTip::CatLv4));
}

struct AddCase {
  std::string id;
  // The minus test reuses this field as the amount taken away.
  std::int64_t start, add, expected;
};

TEST_F(GamePlayerDataRulesTest, AddItemCountKeepsOneOffItemsSingleAndStopsAtMaxMoney) {
  const std::vector<AddCase> cases = {
      {"12010", 1, 1, 1},        // one-off item already owned
      {"12010", 0, 1, 1},        // one-off item not yet owned
      {"19011", 990, 11, 1000},  // would pass MaxMoney: stops at it, nothing is dropped
      {"19011", 990, 10, 1000},  // reaching MaxMoney exactly is allowed
      {"19011", 2, 3, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " from " << c.start << " add " << c.add);
    // The count is set anew for each row, so no row depends on the one before.
    Record().SetItemCount(c.id, c.start);
    Record().AddItemCount(c.id, c.add);
    EXPECT_EQ(Record().GetItemCount(c.id), c.expected);
  }
}

TEST_F(GamePlayerDataRulesTest, MinusItemCountNeverGoesBelowZeroNorTouchesOneOffItems) {
  const std::vector<AddCase> cases = {
      {"19011", 5, 6, 5},  // below zero: unchanged
      {"19011", 5, 5, 0},
      {"19011", 5, 2, 3},
      {"12010", 1, 1, 1},  // one-off item is never taken away
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " from " << c.start << " minus " << c.add);
    Record().SetItemCount(c.id, c.start);
    Record().MinusItemCount(c.id, c.add);
    EXPECT_EQ(Record().GetItemCount(c.id), c.expected);
  }
}

TEST_F(GamePlayerDataRulesTest, ItemCountsTurnIntoLevels) {
  // The rows sit on both sides of each threshold: levels 1 to 5 begin at 1, 3, 8, 28 and 128
  // items, so the steps cost 1, 2, 5, 20 and 100. A negative count reads as level 0, and 900 stays
  // at level 5.
  const std::vector<std::pair<std::int64_t, int>> cases = {{-1, 0}, {0, 0},   {1, 1},   {2, 1},
                                                           {3, 2},  {7, 2},   {8, 3},   {27, 3},
                                                           {28, 4}, {127, 4}, {128, 5}, {900, 5}};
  for (const auto& [count, level] : cases) {
    Record().SetItemCount("19012", count);
    EXPECT_EQ(Record().CheckStateLevel("19012"), level) << "count " << count;
  }
}

}  // namespace
