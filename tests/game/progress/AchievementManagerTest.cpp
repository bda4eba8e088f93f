/*
 * Checks how counted actions become achievement states, rewards and the order of the shown list. A
 * count enters through AddRecordValue, which raises a counter in the player's record and can move
 * a task from Processing to Achieved. Complete then pays the reward, marks the achievement
 * Completed and adds the next rank of its chain. Counters and states live in the record, so tests
 * plant values there before or after Initialize, which builds the tasks from the stored states and
 * has to run before anything is counted.
 */
#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "framework/save/eAchievementState.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ValueSystem.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

class AchievementManagerTest : public progresstest::ProgressTest {
 protected:
  AchievementManager& Manager() { return *AchievementManager::Instance(); }
  // Returns a copy of the table row, which Complete takes along with the id to know the reward and
  // the next rank.
  static AchievementData Row(const std::string& id) {
    return ResourceStation::LoadJson<AchievementTable>()->Data(id);
  }
  // Counts the cloner taps that make click_1 (target 2) Achieved.
  void ReachFirstClick() {
    Manager().AddRecordValue(eAchievementType::ClickCloneBox);
    Manager().AddRecordValue(eAchievementType::ClickCloneBox);
    // A fatal check inside a helper leaves only the helper; the calling test would still go on
    // after a failure.
    ASSERT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
  }
  // What a restart would find: the record read back from the store.
  static void Restart() {
    // The record is reloaded first, so that the value system and the manager are set up again from
    // what was stored. Changes that never reached the store are lost here, which is what the
    // restart test relies on.
    Record().Initialize();
    ValueSystem::Instance()->InitValue();
    AchievementManager::Instance()->Initialize();
  }
};

TEST_F(AchievementManagerTest, ANewRecordStartsWithTheFirstRankAllInProgress) {
  Manager().Initialize();
  const auto& states = Record().PlayerNowData().AchievementNowStates;
  std::vector<std::string> ids;
  for (const auto& [id, state] : states) {
    ids.push_back(id);
    EXPECT_EQ(state.RewardState, eAchievementState::Processing) << id;
  }
  // Compared in iteration order, and that order is not alphabetical: "click_1" stands before
  // "cats_1".
  EXPECT_EQ(ids, (std::vector<std::string>{"click_1", "cats_1", "merge_1"}));
  EXPECT_NE(Manager().Task("click_1"), nullptr);
  // A later rank has neither a state nor a task until the rank before it is completed.
  EXPECT_EQ(Manager().Task("click_2"), nullptr);
}

TEST_F(AchievementManagerTest, CountingCreatesTheCounterAndReachesTheTargetOnTheRightCount) {
  Manager().Initialize();
  int told = 0;
  Manager().JoinObserver(AchievementManager::Callback([&told] { ++told; }));

  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::ClickCloneBox), 1);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  // The first of two needed counts changes no state, so the callback must stay silent; it reports
  // a reached target, not each count.
  EXPECT_EQ(told, 0);

  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
  EXPECT_TRUE(Manager().NeedToSorted());
  EXPECT_EQ(told, 1);

  // Further counts change nothing more: only a Processing state moves.
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
  EXPECT_EQ(told, 1);
  // The counter runs on past the target of 2, because later ranks of the chain measure against the
  // same number.
  EXPECT_EQ(Record().AchievementRecords()[eAchievementType::ClickCloneBox], 3);
}

TEST_F(AchievementManagerTest, ACountReachesOnlyTheTasksOfItsType) {
  Manager().Initialize();
  // One merge is enough, as the target of merge_1 is 1.
  Manager().AddRecordValue(eAchievementType::MergeTimes);
  EXPECT_EQ(Manager().AchievementState("merge_1"), eAchievementState::Achieved);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  // A type that was never counted reads as 0.
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::ClickCloneBox), 0);
}

TEST_F(AchievementManagerTest, KindsOfCatsProgressIsTheOwnedKindsNotTheCounter) {
  Manager().Initialize();
  // 50 is far above the target of 3. If progress were taken from this counter, cats_1 would be
  // Achieved at the next count instead of staying at 2 owned kinds.
  Record().PlayerNowData().AchievementRecords[eAchievementType::TypesOfCats] = 50;
  Record().AddCatHave("Cat1_1");
  Record().AddCatHave("Cat1_2");
  Manager().AddRecordValue(eAchievementType::TypesOfCats);
  EXPECT_EQ(Manager().NowValue(eAchievementType::TypesOfCats), 2);
  EXPECT_EQ(Manager().AchievementRecord(eAchievementType::TypesOfCats), 51);
  EXPECT_EQ(Manager().AchievementState("cats_1"), eAchievementState::Processing);

  Record().AddCatHave("Cat1_3");
  // The count is what triggers the comparison; owning the third cat changes no state until this
  // call.
  Manager().AddRecordValue(eAchievementType::TypesOfCats);
  EXPECT_EQ(Manager().AchievementState("cats_1"), eAchievementState::Achieved);
}

TEST_F(AchievementManagerTest, ATargetMetBeforeARestartIsMarkedAtTheNextCountNotAtStart) {
  // 9 is already past the target of 2, yet Initialize only builds the tasks and does not compare.
  // The next count makes it 10, and that is when the state moves.
  Record().PlayerNowData().AchievementRecords[eAchievementType::ClickCloneBox] = 9;
  Manager().Initialize();
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Processing);
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Achieved);
}

TEST_F(AchievementManagerTest, EveryStoredStateGetsATaskWhateverItsState) {
  auto& states = Record().AchievementStates();
  // Indexing creates the state, so click_2 is stored as Completed before the manager has built a
  // single task.
  states["click_2"].RewardState = eAchievementState::Completed;
  Manager().Initialize();
  ASSERT_NE(Manager().Task("click_2"), nullptr);
  // The task hangs on the subject of its counter type, which is how a count finds it.
  EXPECT_EQ(Manager().Task("click_2")->Subject(), Manager().Subject(eAchievementType::ClickCloneBox));
  // A completed achievement never moves back, however the count goes.
  for (int i = 0; i < 6; ++i) Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Completed);
}

TEST_F(AchievementManagerTest, AnIdWithoutAStateReadsProcessingAndCannotBeSet) {
  Manager().Initialize();
  EXPECT_EQ(Manager().AchievementState("nothing"), eAchievementState::Processing);
  // Setting must not create an entry for an unknown id, or the record would collect states that no
  // table row backs.
  Manager().SetAchievementState("nothing", eAchievementState::Completed);
  EXPECT_FALSE(Record().PlayerNowData().AchievementNowStates.contains("nothing"));
}

TEST_F(AchievementManagerTest, TheListShowsWaitingRewardsFirstAndCompletedLast) {
  Manager().Initialize();
  Manager().SetAchievementState("click_1", eAchievementState::Completed);
  Manager().SetAchievementState("merge_1", eAchievementState::Achieved);
  // The order is Achieved, Processing, Completed, although the states were created as click_1,
  // cats_1, merge_1.
  EXPECT_EQ(Manager().GetSortedList(), (std::vector<std::string>{"merge_1", "cats_1", "click_1"}));
}

TEST_F(AchievementManagerTest, CheckTellsTheCallbacksOnlyWhenARewardWaits) {
  Manager().Initialize();
  int told = 0;
  Manager().JoinObserver(AchievementManager::Callback([&told] { ++told; }));
  Manager().Check();
  EXPECT_EQ(told, 0);
  Manager().SetAchievementState("cats_1", eAchievementState::Achieved);
  Manager().Check();
  // Exactly 1 also shows that setting a state directly tells nobody; only the call to Check did.
  EXPECT_EQ(told, 1);
}

TEST_F(AchievementManagerTest, CompletingPaysOnceMarksItAndAddsTheNextRankInProgress) {
  Manager().Initialize();
  ReachFirstClick();
  // The balance is noted before the reward, so the checks measure the gain of 5 and do not depend
  // on the starting amount.
  const std::int64_t gems = ValueSystem::Instance()->FreeGem();

  EXPECT_TRUE(Manager().Complete("click_1", Row("click_1"), 1));
  EXPECT_EQ(ValueSystem::Instance()->FreeGem(), gems + 5);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Completed);
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Processing);
  ASSERT_NE(Manager().Task("click_2"), nullptr);
  // A completed task stays in the manager but is taken off its subject, so later counts no longer
  // reach it.
  EXPECT_EQ(Manager().Task("click_1")->Subject(), nullptr);

  // A second press (or a late video reward) finds nothing waiting.
  EXPECT_FALSE(Manager().Complete("click_1", Row("click_1"), 2));
  EXPECT_EQ(ValueSystem::Instance()->FreeGem(), gems + 5);
  // The next rank counts on from the same counter: 5 taps in all.
  for (int i = 0; i < 3; ++i) Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Achieved);
}

TEST_F(AchievementManagerTest, TheGrantTheStateAndTheNextRankSurviveARestartTogether) {
  Manager().Initialize();
  ReachFirstClick();
  const std::int64_t gems = ValueSystem::Instance()->FreeGem();
  ASSERT_TRUE(Manager().Complete("click_1", Row("click_1"), 1));

  // Drops what is only in memory. The gems, the Completed mark and the new click_2 state must all
  // have been saved by Complete itself, as nothing else is called in between.
  Restart();
  EXPECT_EQ(ValueSystem::Instance()->FreeGem(), gems + 5);
  EXPECT_EQ(Manager().AchievementState("click_1"), eAchievementState::Completed);
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Processing);
  ASSERT_NE(Manager().Task("click_2"), nullptr);
}

TEST_F(AchievementManagerTest, ANextRankWhoseTargetIsAlreadyMetIsAchievedAtOnce) {
  Manager().Initialize();
  // Six taps already exceed click_2's target of 5, but that rank has no task yet. It has to be
  // compared when Complete adds it, or it would wait for one more tap.
  for (int i = 0; i < 6; ++i) Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  int told = 0;
  // Joined after the taps, so the callback counts only what Complete sets off and not the earlier
  // step of click_1 to Achieved.
  Manager().JoinObserver(AchievementManager::Callback([&told] { ++told; }));
  ASSERT_TRUE(Manager().Complete("click_1", Row("click_1"), 1));
  EXPECT_EQ(Manager().AchievementState("click_2"), eAchievementState::Achieved);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Manager().GetSortedList().front(), "click_2");
}

TEST_F(AchievementManagerTest, RewardsPayTheirKindTimesTheMultiplierAndAChainEndAddsNothing) {
  struct Case {
    const char* id;
    eAchievementType type;
    int mul;
    std::int64_t gems;
    std::int64_t coins;
  };
  // click_1 pays 5 gems, so x2 gives 10. merge_1 pays 50 coins, so x1 gives 50 and x2 gives 100.
  // The other currency must stay at 0.
  for (const Case& c : {Case{"click_1", eAchievementType::ClickCloneBox, 2, 10, 0},
                        Case{"merge_1", eAchievementType::MergeTimes, 1, 0, 50},
                        Case{"merge_1", eAchievementType::MergeTimes, 2, 0, 100}}) {
    SCOPED_TRACE(std::string(c.id) + " x" + std::to_string(c.mul));
    // The cases share one record. Without clearing, merge_1 would still be Completed in the third
    // case and its reward would be refused.
    Record().AchievementStates().clear();
    Record().AchievementRecords().clear();
    Manager().Initialize();
    ValueSystem* values = ValueSystem::Instance();
    values->SetFreeGem(0);
    values->SetMoney(0);
    // Two counts satisfy both types: click_1 needs 2 and merge_1 needs 1.
    for (int i = 0; i < 2; ++i) Manager().AddRecordValue(c.type);
    const std::size_t before = Record().AchievementStates().size();
    ASSERT_TRUE(Manager().Complete(c.id, Row(c.id), c.mul));
    EXPECT_EQ(values->FreeGem(), c.gems);
    EXPECT_EQ(values->Money(), c.coins);
    // merge_1 ends its chain: no state is added.
    EXPECT_EQ(Record().AchievementStates().size(), before + (Row(c.id).Next.empty() ? 0 : 1));
  }
}

TEST_F(AchievementManagerTest, TheShownRowsAreRebuiltOnlyWhenTheListWasMarkedOrARewardWasTaken) {
  Manager().Initialize();
  std::vector<std::vector<std::string>> rebuilt;
  // Kept as a named object because the same one is handed to ClearRowsRebuild later, to say which
  // rebuild is to be dropped.
  const AchievementManager::RowsRebuild rebuild(
      [&rebuilt](const std::vector<std::string>& ids) { rebuilt.push_back(ids); });
  Manager().SetRowsRebuild(rebuild);

  EXPECT_FALSE(Manager().CheckIfNeedToSorted());
  EXPECT_TRUE(rebuilt.empty());

  Manager().AddRecordValue(eAchievementType::MergeTimes);
  // The result is false even though the rows are rebuilt, so the recorded lists tell what
  // happened, not the return value.
  EXPECT_FALSE(Manager().CheckIfNeedToSorted());
  ASSERT_EQ(rebuilt.size(), 1u);
  EXPECT_EQ(rebuilt.back(), (std::vector<std::string>{"merge_1", "click_1", "cats_1"}));
  // The rebuild takes the mark off, which is why the following check adds no second list.
  EXPECT_FALSE(Manager().NeedToSorted());
  EXPECT_FALSE(Manager().CheckIfNeedToSorted());
  EXPECT_EQ(rebuilt.size(), 1u);

  ASSERT_TRUE(Manager().Complete("merge_1", Row("merge_1"), 1));
  // Complete rebuilds the rows by itself, with no check in between, and merge_1 moves from the
  // front to the end.
  ASSERT_EQ(rebuilt.size(), 2u);
  EXPECT_EQ(rebuilt.back(), (std::vector<std::string>{"click_1", "cats_1", "merge_1"}));

  // A popup that went away is no longer asked.
  Manager().ClearRowsRebuild(rebuild);
  // Two taps bring click_1 to Achieved and mark the list again. With the rebuild still registered,
  // the check below would record a third list.
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  Manager().AddRecordValue(eAchievementType::ClickCloneBox);
  Manager().CheckIfNeedToSorted();
  EXPECT_EQ(rebuilt.size(), 2u);
}

}  // namespace
