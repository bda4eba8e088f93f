/*
 * Drives AchievementManager through counting, state changes, sorting and callbacks on the
 * fixture's small achievement table. Initialize builds the tasks from the states in the player
 * record, so tests about stored data fill the record before calling it. AddRecordValue then raises
 * a counter by one and may move a task of that type from Processing to Achieved. Results are read
 * both from the manager and from the record, because the two must agree.
 */
#include <string>
#include <vector>

#include "framework/save/eAchievementState.h"
#include "game/progress/AchievementManager.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

class AchievementManagerTest : public progresstest::ProgressTest {
 protected:
  AchievementManager& Manager() { return *AchievementManager::Instance(); }
};

TEST_F(AchievementManagerTest, ANewRecordStartsWithTheFirstRankAllInProgress) {
  Manager().Initialize();
  const auto& states = Record().PlayerNowData().AchievementNowStates;
  std::vector<std::string> ids;
  for (const auto& [id, state] : states) {
    ids.push_back(id);
    EXPECT_EQ(state.RewardState, eAchievementState::Processing) << id;
  }
  // The order is that of the table, not the alphabet, which would put cats_1 first. The table's
  // fourth entry, click_2, has Rank 2 and gets neither a state nor a task here.
  EXPECT_EQ(ids, (std::vector<std::string>{"click_1", "cats_1", "merge_1"}));
  EXPECT_NE(Manager().Task("click_1"), nullptr);
  EXPECT_EQ(Manager().Task("click_2"), nullptr);
}

TEST_F(AchievementManagerTest, CountingCreatesTheCounterAndReachesTheTargetOnTheRightCount) {
  Manager().Initialize();
  int told = 0;
  Manager().JoinObserver(AchievementManager::Callback([&told] { ++told; }));

  // click_1 has Times 2, so a counter of 1 leaves it Processing and the second count marks it. The
  // callback is told at that move, not at each count.
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::ClickCloneBox), 1);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  EXPECT_EQ(told, 0);

  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
  EXPECT_TRUE(Manager().NeedToSorted());
  EXPECT_EQ(told, 1);

  // Further counts change nothing more: only a Processing state moves.
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
  EXPECT_EQ(told, 1);
  // The counter still rises to 3 although the state and the callback stand still.
  EXPECT_EQ(Record().AchievementRecords()[eAchievementType::ClickCloneBox], 3);
}

TEST_F(AchievementManagerTest, ACountReachesOnlyTheTasksOfItsType) {
  Manager().Initialize();
  Manager().AddRecordValue(eAchievementType::MergeTimes);
  EXPECT_EQ(Manager().AchievementState("merge_1"), eAchievementState::Achieved);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::ClickCloneBox), 0);
}

TEST_F(AchievementManagerTest, KindsOfCatsProgressIsTheOwnedKindsNotTheCounter) {
  Manager().Initialize();
  // A counter of 50 is far beyond the Times of 3. If progress were read from it, the next count
  // would mark cats_1; instead the counter becomes 51 while the value stays at the two owned
  // kinds.
  Record().PlayerNowData().AchievementRecords[eAchievementType::TypesOfCats] = 50;
  Record().AddCatHave("Cat1_1");
  Record().AddCatHave("Cat1_2");
  Manager().AddRecordValue(eAchievementType::TypesOfCats);
  EXPECT_EQ(Manager().NowValue(eAchievementType::TypesOfCats), 2);
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::TypesOfCats), 51);
  EXPECT_EQ(Manager().AchievementState("cats_1"), eAchievementState::Processing);

  // The third owned kind brings the value to 3, so the count that follows marks cats_1.
  Record().AddCatHave("Cat1_3");
  Manager().AddRecordValue(eAchievementType::TypesOfCats);
  EXPECT_EQ(Manager().AchievementState("cats_1"), eAchievementState::Achieved);
}

TEST_F(AchievementManagerTest, ATargetMetBeforeARestartIsMarkedAtTheNextCountNotAtStart) {
  // Stored before Initialize and already above the Times of 2. Initialize does not compare values
  // with targets, so the state waits for the next count, which makes the counter 10.
  Record().PlayerNowData().AchievementRecords[eAchievementType::ClickCloneBox] = 9;
  Manager().Initialize();
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
}

TEST_F(AchievementManagerTest, EveryStoredStateGetsATaskWhateverItsState) {
  auto& states = Record().AchievementStates();
  // The entry must exist before Initialize, where tasks are made from stored states. As a Rank 2
  // achievement, click_2 would otherwise have no task.
  states["click_2"].RewardState = eAchievementState::Completed;
  Manager().Initialize();
  ASSERT_NE(Manager().Task("click_2"), nullptr);
  // Tasks hang on the subject of their type, which is how a ClickCloneBox count finds click_2.
  EXPECT_EQ(Manager().Task("click_2")->Subject(), Manager().Subject(eAchievementType::ClickCloneBox));
  // A completed achievement never moves back, however the count goes.
  for (int i = 0; i < 6; ++i) Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  // Six counts pass click_2's Times of 5, so a Processing state would have become Achieved.
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Completed);
}

TEST_F(AchievementManagerTest, AnIdWithoutAStateReadsProcessingAndCannotBeSet) {
  Manager().Initialize();
  EXPECT_EQ(Manager().AchievementState("nothing"), eAchievementState::Processing);
  Manager().SetAchievementState("nothing", eAchievementState::Completed);
  // Uses contains because operator[] would insert the very entry that must be absent.
  EXPECT_FALSE(Record().PlayerNowData().AchievementNowStates.contains("nothing"));
}

TEST_F(AchievementManagerTest, TheListShowsWaitingRewardsFirstAndCompletedLast) {
  Manager().Initialize();
  Manager().SetAchievementState("click_1", eAchievementState::Completed);
  Manager().SetAchievementState("merge_1", eAchievementState::Achieved);
  // The record's own order is click_1, cats_1, merge_1, so the expected list is its exact reverse
  // and cannot come from an unsorted copy. The Processing cats_1 belongs between the two groups.
  EXPECT_EQ(Manager().GetSortedList(), (std::vector<std::string>{"merge_1", "cats_1", "click_1"}));
}

TEST_F(AchievementManagerTest, CheckTellsTheCallbacksOnlyWhenARewardWaits) {
  Manager().Initialize();
  int told = 0;
  Manager().JoinObserver(AchievementManager::Callback([&told] { ++told; }));
  Manager().Check();
  EXPECT_EQ(told, 0);
  // SetAchievementState tells nobody by itself: the single call counted below comes from Check.
  Manager().SetAchievementState("cats_1", eAchievementState::Achieved);
  Manager().Check();
  EXPECT_EQ(told, 1);
}

}  // namespace
