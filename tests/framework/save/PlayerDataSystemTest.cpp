// PlayerDataSystem's record operations: life cycle and save blocking, the item
// rules, power-up levels, prices, boost limits, the highest-cat report,
// achievement seeding, stages and platform keys.

#include "framework/save/PlayerDataSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/save/PlayerDataJson.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

using engine::DateTime;
using engine::Vector2;

// Stands in for the game's tables and callbacks. Its fields are public and read on each call, so a
// test can change a rule between two steps and the system sees the new value at once.
class FakeRules : public PlayerDataRules {
 public:
  bool IsOnlyItem(const std::string& id) override { return onlyItems.count(id) > 0; }
  std::int64_t MaxMoney() override { return maxMoney; }
  double SpeedUpLimitSecond() override { return speedUpLimit; }
  // The lookup adds a missing id with the value 0, so a cat that a test did not set up costs 0,
  // and has level 0 in the method below.
  double CatCost(const std::string& id) override { return costs[id]; }
  int CatLevel(const std::string& id) override { return levels[id]; }
  std::vector<std::string> FirstRankAchievementIds() override { return firstRank; }
  void OnGameAddiction(const std::string& json) override { reports.push_back(json); }
  bool IsInitializing() override { return initializing; }
  // Copies the step and the tips at the moment of the call. That lets a test see what the tutorial
  // was given, even if the record changes later.
  void InitializeTutorial(PlayerData& data) override {
    ++tutorialCalls;
    tutorialStep = data.TiroStep;
    tutorialTips = data.FeatureTip;
  }

  std::set<std::string> onlyItems{"only"};
  // Kept low so that tests reach the cap with small numbers; tests with large counts raise it
  // first.
  std::int64_t maxMoney = 1000;
  double speedUpLimit = 3600;  // one hour
  std::map<std::string, double> costs;
  std::map<std::string, int> levels;
  std::vector<std::string> firstRank;
  std::vector<std::string> reports;
  bool initializing = false;
  int tutorialCalls = 0;
  eTutorialStep tutorialStep = eTutorialStep::None;
  eFeatureTip tutorialTips = eFeatureTip::None;
};

class PlayerDataSystemTest : public save_test::SaveFixture {
 protected:
  // The base class has to prepare the store and the clock first, and the rules must be set before
  // Initialize, which calls them. Every test therefore starts after one Initialize on empty slots,
  // with tutorialCalls already at 1.
  void SetUp() override {
    SaveFixture::SetUp();
    rules_ = std::make_shared<FakeRules>();
    System().SetRules(rules_);
    System().Initialize();  // a new game: no slots yet
  }

  static PlayerDataSystem& System() { return *PlayerDataSystem::Instance(); }
  FakeRules& Rules() { return *rules_; }

  // Forgets both slots, so Saved() tells whether anything wrote them since.
  void ForgetSlots() {
    Store().DeleteKey("GameSave1");
    Store().DeleteKey("GameSave2");
  }
  bool Saved() { return Store().HasKey("GameSave1") || Store().HasKey("GameSave2"); }
  // Reads the first slot alone, which is enough because a save writes the same text to both. It
  // shows what was stored, as opposed to Record(), which shows what is in memory. A text that
  // cannot be read fails the test.
  PlayerData SavedRecord() {
    std::string error;
    auto data = PlayerDataJson::Read(Store().GetString("GameSave1"), error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(PlayerData());
  }

 private:
  std::shared_ptr<FakeRules> rules_;
};

// ------------------------------------------------------------------ life cycle

TEST_F(PlayerDataSystemTest, FirstStartIsANewGameHandedToTheTutorial) {
  EXPECT_TRUE(LoggedLine("New Game"));
  EXPECT_EQ(System().Record().Items.size(), 9u);
  EXPECT_EQ(System().GetLogineDays(), 0);
  EXPECT_EQ(System().Record().TiroStep, eTutorialStep::None);
  EXPECT_EQ(Rules().tutorialCalls, 1);
  EXPECT_FALSE(System().LoadFailedNotice());
  EXPECT_FALSE(Saved());  // loading writes nothing

  // The first write of the test. Both slots must end up with the same text, so that either one can
  // replace the other.
  System().Save();
  EXPECT_EQ(Store().GetString("GameSave1"), Store().GetString("GameSave2"));
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
}

TEST_F(PlayerDataSystemTest, InitializeLoadsTheSavedRecordAndTheTutorialSeesIt) {
  // Lifts the cap of 1000, so that it cannot interfere with the far larger count stored below.
  Rules().maxMoney = std::numeric_limits<std::int64_t>::max();
  // These three setters save on their own, so no explicit Save is needed before the record is
  // loaded again.
  System().SetStep(eTutorialStep::s3_CloneBox);
  System().SetTip(eFeatureTip::Finished_T1 | eFeatureTip::CatLv2);
  System().SetItemCount("1", 9007199254740993);  // 2^53 + 1

  System().Initialize();

  // One call came from SetUp and one from the Initialize above. The values checked next were
  // copied during that second call, which proves that the record is loaded before the tutorial
  // sees it.
  EXPECT_EQ(Rules().tutorialCalls, 2);
  EXPECT_EQ(Rules().tutorialStep, eTutorialStep::s3_CloneBox);
  EXPECT_EQ(Rules().tutorialTips, eFeatureTip::Finished_T1 | eFeatureTip::CatLv2);
  EXPECT_EQ(System().FeatureTip(), eFeatureTip::Finished_T1 | eFeatureTip::CatLv2);
  EXPECT_EQ(System().GetItemCount("1"), 9007199254740993);
}

TEST_F(PlayerDataSystemTest, SaveWritesNothingWhileInitializingOrAfterDelete) {
  ForgetSlots();
  Rules().initializing = true;
  // The count changes in memory, but the write is held back as long as the rules report that the
  // game is initializing. The same call with the flag off does write.
  System().SetItemCount("1", 5);
  EXPECT_FALSE(Saved());
  Rules().initializing = false;
  System().SetItemCount("1", 6);
  EXPECT_TRUE(Saved());

  System().Delete();
  EXPECT_TRUE(LoggedLine("Delete All PlayerData"));
  EXPECT_FALSE(Saved());
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
  // Three ways of asking for a save after Delete: an item, a tutorial step and a direct call. None
  // may bring the deleted slots back.
  System().SetItemCount("1", 7);
  System().SetStep(eTutorialStep::Finished_T1);
  System().Save();
  EXPECT_FALSE(Saved());
}

TEST_F(PlayerDataSystemTest, SaveBeforeInitializeWritesNothing) {
  // A separate object that never ran Initialize, unlike the shared instance from SetUp. If its
  // empty record were written, it would replace a real save.
  PlayerDataSystem unloaded;
  unloaded.Save();
  EXPECT_FALSE(Saved());
  EXPECT_TRUE(LoggedFragment("Save() before Initialize()"));
}

TEST_F(PlayerDataSystemTest, BothSlotsUnreadableRaisesTheNoticeAndKeepsTheTexts) {
  // Neither text is JSON, so there is no second slot to fall back on. The system starts with the
  // nine default items of a new game and raises the notice.
  Store().SetString("GameSave1", "broken 1");
  Store().SetString("GameSave2", "broken 2");

  System().Initialize();

  EXPECT_TRUE(System().LoadFailedNotice());
  EXPECT_NE(System().LoadFailedMessage().find("GameSave1.unreadable."), std::string::npos);
  EXPECT_EQ(System().Record().Items.size(), 9u);
  // This save puts the new game into the slots, so the old texts must already exist under other
  // names. The suffix is the clock's time: 2020-05-01 10:20:30 becomes 20200501102030.
  System().Save();
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030"), "broken 1");
  EXPECT_EQ(Store().GetString("GameSave2.unreadable.20200501102030"), "broken 2");
  System().ClearLoadFailedNotice();
  EXPECT_FALSE(System().LoadFailedNotice());
}

TEST_F(PlayerDataSystemTest, FileSavesAreUsedWhenSwitchedOn) {
  // Switched on before Initialize, so that loading and saving both use files. Saved() looks at the
  // store's slots alone and must stay false although the count was saved.
  SLMaster::SetUseFileSaves(true);
  System().Initialize();
  System().SetItemCount("1", 12);
  EXPECT_FALSE(Saved());
  std::string error;
  const auto fromFile = PlayerDataJson::Read(ReadFile(Folder() / "GameSave1.dat"), error);
  ASSERT_TRUE(fromFile.has_value()) << error;
  EXPECT_EQ(fromFile->Items.at("1").Count, 12);
}

// ------------------------------------------------------------------ items

TEST_F(PlayerDataSystemTest, MinusItemCountWithANegativeAmountAddsWithinMaxMoneyAndLogs) {
  Rules().maxMoney = 1000;
  System().SetItemCount("1", 990);
  // Taking away -50 means adding 50: 990 + 50 = 1040, which is cut to the cap of 1000.
  System().MinusItemCount("1", -50);
  EXPECT_EQ(System().GetItemCount("1"), 1000);
  EXPECT_TRUE(LoggedFragment("negative amount"));
  // The lowest 64-bit number has no positive counterpart, so simply turning its sign around would
  // overflow. The result has to stay at the cap.
  System().MinusItemCount("1", std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(System().GetItemCount("1"), 1000);
  System().MinusItemCount("1", 1001);  // more than there is: the price is not paid
  EXPECT_EQ(System().GetItemCount("1"), 1000);
}

TEST_F(PlayerDataSystemTest, AddItemCountAddsAndSavesOnlyWithinTheRules) {
  struct Case {
    const char* name;
    std::string id;
    std::int64_t start;  // -1: the id is absent
    std::int64_t add;
    std::int64_t maxMoney;
    std::int64_t expected;
    bool saves;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Worked examples: 995 + 10 = 1005 stops at 1000 and saves; 1000 + 10 changes nothing and does
  // not save; 5 - 8 stops at 0 and still saves. With kMax - 1 plus 5 the sum itself would
  // overflow, so the cap has to be applied without relying on that sum.
  const std::vector<Case> cases = {
      {"plain addition", "1", 5, 3, 1000, 8, true},
      {"absent id starts at 0", "new", -1, 4, 1000, 4, true},
      {"up to MaxMoney exactly", "1", 990, 10, 1000, 1000, true},
      {"past MaxMoney stops at it (no coin dropped)", "1", 995, 10, 1000, 1000, true},
      {"at MaxMoney already nothing changes", "1", 1000, 10, 1000, 1000, false},
      {"int64 overflow stops at MaxMoney", "1", kMax - 1, 5, kMax, kMax, true},
      {"a negative amount takes away, down to 0 at most", "1", 5, -8, 1000, 0, true},
      {"the lowest int64 as the amount", "1", 5, std::numeric_limits<std::int64_t>::min(), 1000, 0, true},
      {"one-off item owned", "only", 1, 1, 1000, 1, false},
      {"one-off item not owned yet", "only", 0, 1, 1000, 1, true},
  };
  for (const auto& c : cases) {
    // The cap is set before the starting count. The record is carried over from one case to the
    // next, so the case with an absent id needs an id that no earlier case used.
    Rules().maxMoney = c.maxMoney;
    if (c.start >= 0) System().SetItemCount(c.id, c.start);
    // SetItemCount saves too. Clearing the slots after it makes sure that Saved() answers for
    // AddItemCount alone.
    ForgetSlots();

    System().AddItemCount(c.id, c.add);

    EXPECT_EQ(System().GetItemCount(c.id), c.expected) << c.name;
    EXPECT_EQ(Saved(), c.saves) << c.name;
    if (c.saves) {
      EXPECT_EQ(SavedRecord().Items.at(c.id).Count, c.expected) << c.name;
    }
  }
}

TEST_F(PlayerDataSystemTest, MinusItemCountNeverGoesBelowZeroNorTakesOneOffItems) {
  struct Case {
    const char* name;
    std::string id;
    std::int64_t start;
    std::int64_t minus;
    std::int64_t expected;
    bool saves;
  };
  // Taking more than there is refuses the whole amount: 5 - 6 leaves 5, whereas AddItemCount with
  // a negative amount stops at 0. In the last case -5 minus the largest number falls below the
  // 64-bit range; wrapped around it would be a huge positive count, so checking the result's sign
  // afterwards would not catch it.
  const std::vector<Case> cases = {
      {"plain subtraction", "101", 5, 3, 2, true},
      {"down to zero", "101", 5, 5, 0, true},
      {"more than owned", "101", 5, 6, 5, false},
      {"one-off item", "only", 1, 1, 1, false},
      {"overflow", "101", -5, std::numeric_limits<std::int64_t>::max(), -5, false},
  };
  for (const auto& c : cases) {
    System().SetItemCount(c.id, c.start);
    ForgetSlots();

    System().MinusItemCount(c.id, c.minus);

    EXPECT_EQ(System().GetItemCount(c.id), c.expected) << c.name;
    EXPECT_EQ(Saved(), c.saves) << c.name;
  }
}

TEST_F(PlayerDataSystemTest, ItemQueries) {
  EXPECT_FALSE(System().HaveItem("7"));
  EXPECT_FALSE(System().Record().Items.contains("7"));  // asking owns nothing
  EXPECT_EQ(System().GetItemCount("7"), 0);
  EXPECT_TRUE(System().Record().Items.contains("7"));  // counting adds the id at 0
  EXPECT_FALSE(System().HaveItem("7"));

  EXPECT_TRUE(System().HaveItem("12010"));  // a default item
  // Owning an item is not enough: 12010 is owned but is not among the one-off ids of the rules, so
  // the answer is false.
  EXPECT_FALSE(System().HaveOnlyItem("12010"));
  System().AddItemCount("only", 1);
  EXPECT_TRUE(System().HaveOnlyItem("only"));

  ForgetSlots();
  // A negative count is stored and saved as given, yet it does not count as owning the item.
  System().SetItemCount("7", -3);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(System().HaveItem("7"));
}

TEST_F(PlayerDataSystemTest, MoneyAndGemsAreTheirItems) {
  // Money is item 1, free gems are item 101 and bought gems item 100. The getters and setters are
  // views of those counts, and no separate amount is kept. The money id holds for stage 1; stage 2
  // uses item 2, as the next test shows.
  System().SetMoney(250);
  System().SetFreeGem(7);
  System().SetBuyGem(9);
  EXPECT_EQ(System().GetItemCount("1"), 250);
  EXPECT_EQ(System().GetItemCount("101"), 7);
  EXPECT_EQ(System().GetItemCount("100"), 9);
  EXPECT_EQ(System().GetMoney(), 250);
  EXPECT_EQ(System().GetFreeGem(), 7);
  EXPECT_EQ(System().GetBuyGem(), 9);
  EXPECT_EQ(SavedRecord().Items.at("100").Count, 9);
}

TEST_F(PlayerDataSystemTest, TheStageIsTheActiveScene) {
  EXPECT_EQ(PlayerDataSystem::StageNow(), 1);  // no world: the game scene
  System().SetMoney(100);
  System().SetLevel(4);
  {
    // The world lives for this block alone. While it exists its loaded scene decides the stage;
    // after the closing brace the stage is 1 again, and the level 4 and the 100 coins set above
    // must reappear.
    engine::World world;
    world.RegisterScene(2, "Second", nullptr);
    world.RegisterScene(3, "Third", nullptr);
    world.LoadSceneNow(2);
    EXPECT_EQ(PlayerDataSystem::StageNow(), 2);
    EXPECT_EQ(System().GetLevel(), 1);  // a fresh stage
    System().SetMoney(30);
    EXPECT_EQ(System().GetMoney(), 30);
    EXPECT_EQ(System().GetItemCount("2"), 30);

    // Stage 3 has no coin item. Writing money there is ignored, while reading falls back to stage
    // 1's 100 coins, so a value just set is not the value read.
    world.LoadSceneNow(3);
    ForgetSlots();
    System().SetMoney(99);  // no money of its own: nothing happens
    EXPECT_FALSE(Saved());
    EXPECT_EQ(System().GetMoney(), 100);  // reads stage 1's coins
  }
  EXPECT_EQ(System().GetMoney(), 100);
  EXPECT_EQ(System().GetLevel(), 4);
  // The stages appear in the order they were first used. Stage 3 is listed although SetMoney
  // changed nothing there.
  std::vector<int> stages;
  for (const auto& [stage, unused] : System().Record().StageDatas) stages.push_back(stage);
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
}

TEST_F(PlayerDataSystemTest, AStageIsCreatedOnFirstTouchWithItsTimersAtNow) {
  EXPECT_TRUE(System().Record().StageDatas.empty());
  // Moves the clock on after Initialize, so the checks can tell a stage made now from one made at
  // load time: its timers must show the later time.
  clock_.JumpForward(engine::TimeSpan::FromMinutes(5));
  EXPECT_EQ(System().GetExp(), 0);
  const StageData& stage = System().Record().StageDatas.at(1);
  EXPECT_EQ(stage.Level, 1);
  EXPECT_TRUE(stage.LeaveStageTime.EqualsExact(clock_.Now()));
  EXPECT_TRUE(stage.GiftTargetTime.EqualsExact(clock_.Now()));
  // Compares addresses: PlayerNowData must return the stage stored in the record, not a copy, or
  // changes made through it would be lost.
  EXPECT_EQ(&System().PlayerNowData(), &stage);
}

// ------------------------------------------------------------------ levels, prices, boosts

TEST_F(PlayerDataSystemTest, PowerUpLevelsFollowTheRunningSumsOfTheNeeds) {
  // The steps need 1, 2, 5, 20 and 100 items, so the levels begin at the sums 1, 3, 8, 28 and 128.
  // Most thresholds are tested with the count just below them as well: 27 is still level 3 and 28
  // is level 4. Level 5 is the highest, and negative counts give 0.
  const std::vector<std::pair<std::int64_t, int>> cases = {
      {-5, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {7, 2}, {8, 3}, {27, 3}, {28, 4}, {127, 4}, {128, 5}, {999, 5},
  };
  for (const auto& [count, level] : cases) {
    // All four ids get the same count, so one expected level serves the three named getters and
    // the general query.
    System().SetItemCount("19011", count);
    System().SetItemCount("19012", count);
    System().SetItemCount("19013", count);
    System().SetItemCount("16010", count);
    EXPECT_EQ(System().GetMaxAwayLevel(), level) << count;
    EXPECT_EQ(System().GetBoxTimeLevel(), level) << count;
    EXPECT_EQ(System().GetBoxLevelLevel(), level) << count;
    EXPECT_EQ(System().CheckStateLevel("16010"), level) << count;
  }
  EXPECT_EQ(System().CheckStateLevel("never-drawn"), 0);
}

TEST_F(PlayerDataSystemTest, CatPricesGrowWithPurchases) {
  Rules().costs["Cat1_3"] = 100.0;
  Rules().levels["Cat1_3"] = 3;
  // With no purchases the money price is the base cost of 100, and the gem price is 2^0 x 2 x 3 =
  // 6, the 3 being the cat's level. These calls must come before the Add calls below, which change
  // existing entries and ignore missing ones.
  EXPECT_FLOAT_EQ(System().GetNewMoneyCost("Cat1_3"), 100.0f);
  EXPECT_FLOAT_EQ(System().GetNewGemCost("Cat1_3"), 6.0f);
  EXPECT_TRUE(System().PlayerNowData().CatBuyStates.contains("Cat1_3"));  // asking a price creates the entry

  System().AddCatBuyStateMoneyTimes("Cat1_3");
  System().AddCatBuyStateMoneyTimes("Cat1_3");
  System().AddCatBuyStateGemTimes("Cat1_3");
  System().AddCatBuyStateGemTimes("Cat1_3");
  EXPECT_FLOAT_EQ(System().GetNewMoneyCost("Cat1_3"), 138.0625f);  // 100 x 1.175^2
  EXPECT_FLOAT_EQ(System().GetNewGemCost("Cat1_3"), 24.0f);        // 2^2 x 2 x 3

  System().SetCatBuyStateHaveDiscount("Cat1_3", true);
  EXPECT_EQ(System().GetCatBuyState("Cat1_3"), (CatBuyState{2, 2, true}));
}

TEST_F(PlayerDataSystemTest, CatBuyChangesNeedAnExistingEntryAndDoNotSave) {
  ForgetSlots();
  System().AddCatBuyStateMoneyTimes("Cat9");
  System().AddCatBuyStateGemTimes("Cat9");
  System().SetCatBuyStateHaveDiscount("Cat9", true);
  EXPECT_FALSE(System().PlayerNowData().CatBuyStates.contains("Cat9"));
  // Unlike the three calls above, this getter creates the entry. That is why the same
  // AddCatBuyStateGemTimes now counts, and why the result is 1 and not 2.
  EXPECT_EQ(System().GetCatBuyState("Cat9"), CatBuyState{});
  System().AddCatBuyStateGemTimes("Cat9");
  EXPECT_EQ(System().GetCatBuyState("Cat9").GemTimes, 1);
  EXPECT_FALSE(Saved());
}

TEST_F(PlayerDataSystemTest, PricesAreFloatProductsThatGrowToInfinityRatherThanWrap) {
  Rules().costs["Cat1_40"] = 2.95e18;
  Rules().levels["Cat1_40"] = 40;
  // 1.175f squared in float, times 100: 138.06..., the same float the shop has always shown.
  Rules().costs["Cat1_3"] = 100.0;
  // GetCatBuyState returns a reference into the record, so the number of purchases can be set
  // directly instead of through many Add calls.
  System().GetCatBuyState("Cat1_3").MoneyTimes = 2;
  // Compares for exact equality. Working in double and rounding at the end could give a
  // neighbouring float and fail.
  EXPECT_EQ(System().GetNewMoneyCost("Cat1_3"), 100.0f * std::pow(1.175f, 2.0f));
  // 1.175^400 is about 10^28; times 2.95e18 that is about 3 x 10^46, far above the largest float
  // of about 3.4 x 10^38. For gems, 2^200 is about 10^60. Infinity keeps such a cat too expensive,
  // where an integer that wrapped could make it cheap.
  System().GetCatBuyState("Cat1_40").MoneyTimes = 400;
  System().GetCatBuyState("Cat1_40").GemTimes = 200;
  EXPECT_TRUE(std::isinf(System().GetNewMoneyCost("Cat1_40")));
  EXPECT_TRUE(std::isinf(System().GetNewGemCost("Cat1_40")));
}

TEST_F(PlayerDataSystemTest, ASaveBatchWritesOnceWhenTheOutermostBatchCloses) {
  ForgetSlots();
  {
    // While a batch is open, requests to save are remembered but not carried out. Batches can be
    // nested, and the write waits for the outermost one, so a group of changes reaches the slots
    // together.
    PlayerDataSystem::SaveBatch outer(System());
    System().SetItemCount("1", 500);
    {
      PlayerDataSystem::SaveBatch inner(System());
      System().SetItemCount("101", 7);
    }
    EXPECT_FALSE(Saved());  // the inner batch closing does not write yet
    System().SetItemCount("100", 3);
    EXPECT_FALSE(Saved());
  }
  ASSERT_TRUE(Saved());
  // One write carries the changes made before, inside and after the inner batch.
  const PlayerData saved = SavedRecord();
  EXPECT_EQ(saved.Items.at("1").Count, 500);
  EXPECT_EQ(saved.Items.at("101").Count, 7);
  EXPECT_EQ(saved.Items.at("100").Count, 3);

  ForgetSlots();
  { PlayerDataSystem::SaveBatch untouched(System()); }
  EXPECT_FALSE(Saved());  // a batch in which nothing asked to save writes nothing
}

TEST_F(PlayerDataSystemTest, BoostEndsAreLimitedToTheSpeedUpLimitAfterNow) {
  const DateTime now = clock_.Now();
  struct Case {
    const char* name;
    DateTime asked;
    DateTime stored;
  };
  // The limit is the fake's 3600 seconds, counted from now and not from the old end: 3601 seconds
  // are cut to 3600. There is no lower bound, so an end in the past is stored as asked.
  const std::vector<Case> cases = {
      {"three hours ahead", now.AddHours(3), now.AddHours(1)},
      {"just over the limit", now.AddSeconds(3601), now.AddHours(1)},
      {"exactly the limit", now.AddHours(1), now.AddHours(1)},
      {"half an hour ahead", now.AddMinutes(30), now.AddMinutes(30)},
      {"in the past", now.AddDays(-2), now.AddDays(-2)},
  };
  for (const auto& c : cases) {
    System().SetSpeedUpEndTime(c.asked);
    System().SetProfit5XEndTime(c.asked);
    EXPECT_TRUE(System().GetSpeedUpEndTime().EqualsExact(c.stored)) << c.name;
    EXPECT_TRUE(System().GetProfit5XEndTime().EqualsExact(c.stored)) << c.name;
  }
}

TEST_F(PlayerDataSystemTest, ABoostKeepsWhatItHadLeftAtTheLastSaveWhenTheClockGoesBack) {
  // Where the game notices a clock set back after the last save.
  struct Case {
    const char* name;
    void (*notice)(PlayerDataSystem&);
  };
  const std::vector<Case> cases = {
      {"at the next load", [](PlayerDataSystem& system) { system.Initialize(); }},
      {"at the next save", [](PlayerDataSystem& system) { system.Save(); }},
      {"on the way back from a pause",
       [](PlayerDataSystem& system) { system.KeepBoostsWhenTheClockWentBack(); }},
  };
  for (const auto& c : cases) {
    // Each case begins at the same clock time, because the loop's last step sets the clock back to
    // this value.
    const DateTime saved = clock_.Now();
    System().SetSpeedUpEndTime(saved.AddMinutes(30));
    System().SetProfit5XEndTime(saved.AddMinutes(10));
    // This save fixes the moment from which the time left is counted: 30 and 10 minutes.
    System().Save();

    // Without a correction the end would now lie three days and 30 minutes ahead. Both ends have
    // to move back with the clock, so that 30 and 10 minutes are left again.
    const DateTime back = saved.AddDays(-3);
    clock_.JumpTo(back);
    c.notice(System());
    EXPECT_TRUE(System().GetSpeedUpEndTime().EqualsExact(back.AddMinutes(30))) << c.name;
    EXPECT_TRUE(System().GetProfit5XEndTime().EqualsExact(back.AddMinutes(10))) << c.name;

    // Time going forward again takes nothing more off.
    clock_.JumpTo(back.AddMinutes(5));
    System().Save();
    EXPECT_TRUE(System().GetSpeedUpEndTime().EqualsExact(back.AddMinutes(30))) << c.name;
    clock_.JumpTo(saved);
  }
  // 30 minutes are 1800 seconds; the log states the time left, not the new end.
  EXPECT_TRUE(LoggedFragment("keeps 1800 s left"));
}

TEST_F(PlayerDataSystemTest, AnEndedBoostStaysEndedWhenTheClockGoesBack) {
  const DateTime saved = clock_.Now();
  // The boost ended 20 minutes before the save. With the clock an hour earlier, that end would lie
  // 40 minutes in the future and the boost would run again, so the stored end must not be later
  // than the new time.
  System().SetSpeedUpEndTime(saved.AddMinutes(-20));  // ran out before the last save
  System().Save();
  const DateTime back = saved.AddHours(-1);
  clock_.JumpTo(back);
  System().Save();
  EXPECT_FALSE(back < System().GetSpeedUpEndTime()) << "no boost comes back to life";
  EXPECT_TRUE(
      SavedRecord().StageDatas.begin()->second.SpeedUpEndTime.EqualsExact(System().GetSpeedUpEndTime()));
}

// ------------------------------------------------------------------ daily counters and flags

TEST_F(PlayerDataSystemTest, LoginDaysRunFrom1To10AndStartAgain) {
  // After day 10 comes day 1, not 0; 0 occurs in a new record alone. The case starting from 0 has
  // to stay first, because the loop below steps forward until it reaches the wanted day and would
  // never get back to 0.
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {9, 10}, {10, 1}};
  for (const auto& [from, to] : cases) {
    while (System().GetLogineDays() != from) System().AddLoginDays();
    System().AddLoginDays();
    EXPECT_EQ(System().GetLogineDays(), to) << from;
  }
}

TEST_F(PlayerDataSystemTest, WheelSpinsPerDay) {
  EXPECT_TRUE(System().CanSpine());
  System().AddTodayUseWheelTimes();
  EXPECT_FALSE(System().CanSpine());
  System().ResetTodayUseWheelTimes();
  EXPECT_TRUE(System().CanSpine());

  // The old wheel allows one spin a day and the new one twelve: after 11 there is one left, after
  // the next there is none.
  for (int i = 0; i < 11; ++i) System().AddTodayUseNewWheelTimes();
  EXPECT_TRUE(System().CanSpineNew());
  System().AddTodayUseNewWheelTimes();
  EXPECT_EQ(System().GetTodayUseNewWheelTimes(), 12);
  EXPECT_FALSE(System().CanSpineNew());
  // 12 + 300 would be 312, which in one byte wraps to 56. The counter stops at 255 instead, so
  // more spins cannot make the wheel free again.
  for (int i = 0; i < 300; ++i) System().AddTodayUseNewWheelTimes();
  EXPECT_EQ(System().GetTodayUseNewWheelTimes(), 255);  // no wrap back to 0
  EXPECT_FALSE(System().CanSpineNew());
  System().ResetTodayUseNewWheelTimes();
  EXPECT_TRUE(System().CanSpineNew());

  // The second 3 is ignored, and the list keeps the order in which the rewards were first won.
  System().AddRecordGetWheelRewardIndex(3);
  System().AddRecordGetWheelRewardIndex(1);
  System().AddRecordGetWheelRewardIndex(3);
  EXPECT_EQ(System().RecordGetWheelRewardIndexes(), (std::vector<int>{3, 1}));
  System().ResetRecordGetWheelRewardIndexes();
  EXPECT_TRUE(System().RecordGetWheelRewardIndexes().empty());
}

TEST_F(PlayerDataSystemTest, PlainSettersChangeMemoryOnly) {
  ForgetSlots();
  System().SetAppVersion("2.0");
  System().SetNotFirstLogin();
  System().SetIsTodayGetDaily(true);
  System().SetDailyWheelSaveGift(DailyWheelSaveGift::Gem20);
  System().SetDailyWheelSaveGiftNew(DailyWheelSaveGift::Cat);
  System().SetBuyNoobPackState(2);
  System().SetNoobPackEndTime(clock_.Now().AddHours(2));
  System().SetTommorow(clock_.Now().AddDays(1));
  System().SetLevel(3);
  System().SetIsDoAdsGacha(true);
  System().SetGiftTargetTime(clock_.Now().AddHours(2));
  System().AddCatHave("Cat1_1");
  // The last argument decides whether the call saves; with true, as in the platform test below, it
  // writes at once.
  System().SetPlatformSaveState({4, 4}, PlatformSaveState{}, false);
  EXPECT_FALSE(Saved());

  EXPECT_FALSE(System().IsFirstLogin());
  EXPECT_EQ(System().GetAppVersion(), "2.0");
  EXPECT_TRUE(System().GetIsTodayGetDaily());
  EXPECT_EQ(System().GetDailyWheelSaveGift(), DailyWheelSaveGift::Gem20);
  EXPECT_EQ(System().GetDailyWheelSaveGiftNew(), DailyWheelSaveGift::Cat);
  EXPECT_EQ(System().GetBuyNoobPackState(), 2);

  // The next save carries all of it.
  System().Save();
  const PlayerData saved = SavedRecord();
  // Compares the whole record, so the setters without a check of their own above, such as
  // SetTommorow and SetGiftTargetTime, are covered too.
  EXPECT_EQ(saved, System().Record());
  EXPECT_EQ(saved.AppVersion, "2.0");
  EXPECT_EQ(saved.StageDatas.at(1).Level, 3);
}

TEST_F(PlayerDataSystemTest, StepAndTipSave) {
  ForgetSlots();
  System().SetStep(eTutorialStep::s2_OpenBox1st);
  EXPECT_EQ(SavedRecord().TiroStep, eTutorialStep::s2_OpenBox1st);
  // Cleared between the two calls, so that the second check can succeed only if SetTip saves by
  // itself.
  ForgetSlots();
  System().SetTip(eFeatureTip::Editor | eFeatureTip::Gacha);
  EXPECT_EQ(SavedRecord().FeatureTip, eFeatureTip::Editor | eFeatureTip::Gacha);
  EXPECT_EQ(System().FeatureTip(), eFeatureTip::Editor | eFeatureTip::Gacha);
}

// ------------------------------------------------------------------ cats and achievements

TEST_F(PlayerDataSystemTest, OwnedCatsAreListedOnce) {
  EXPECT_TRUE(System().IsNewCat("Cat1_1"));
  System().AddCatHave("Cat1_1");
  System().AddCatHave("Cat1_2");
  // Adding an owned cat again leaves the list as it is, with the cat in its first place. IsNewCat
  // and IsHaveCat give opposite answers about this list.
  System().AddCatHave("Cat1_1");
  EXPECT_EQ(System().GetCatHave(), (std::vector<std::string>{"Cat1_1", "Cat1_2"}));
  EXPECT_TRUE(System().IsHaveCat("Cat1_2"));
  EXPECT_FALSE(System().IsNewCat("Cat1_2"));
}

TEST_F(PlayerDataSystemTest, ReachingCat1_8ReportsOncePerRecord) {
  Rules().levels["Cat1_7"] = 7;
  System().SetMaxCat("Cat1_7");
  EXPECT_EQ(System().GetMaxCat(), "Cat1_7");
  EXPECT_EQ(System().GetMaxCatLv(), 7);
  EXPECT_TRUE(Rules().reports.empty());

  // The fake has no level for Cat1_8 and would answer 0, yet the report says 8, so the number does
  // not come from the rules' CatLevel.
  System().SetMaxCat("Cat1_8");
  System().SetMaxCat("Cat1_8");
  EXPECT_EQ(Rules().reports, (std::vector<std::string>{R"({"current_level":8,"video_times":0})"}));
  EXPECT_TRUE(System().IsLogGameAddition());

  // A record saved after the report never reports again.
  System().Save();
  System().Initialize();
  System().SetMaxCat("Cat1_8");
  EXPECT_EQ(Rules().reports.size(), 1u);
}

TEST_F(PlayerDataSystemTest, AchievementStatesStartWithTheFirstRankOnce) {
  // Deliberately not in alphabetical order, so the comparison below shows that the states keep the
  // order in which the rules list them.
  Rules().firstRank = {"A30", "A10", "A20"};
  auto& states = System().AchievementStates();
  std::vector<std::string> ids;
  for (const auto& [id, state] : states) {
    ids.push_back(id);
    EXPECT_EQ(state.RewardState, eAchievementState::Processing) << id;
  }
  EXPECT_EQ(ids, Rules().firstRank);

  states["A10"].RewardState = eAchievementState::Completed;
  states.erase("A30");
  // Three states were seeded and one was erased, which leaves two. Seeding a second time would add
  // B1 or bring A30 back, and the size would be 3 or more.
  Rules().firstRank = {"B1"};
  EXPECT_EQ(System().AchievementStates().size(), 2u);  // not seeded again
  EXPECT_EQ(&System().AchievementStates(), &states);

  System().AchievementRecords()[eAchievementType::MergeTimes] += 2;
  EXPECT_EQ(System().PlayerNowData().AchievementRecords.at(eAchievementType::MergeTimes), 2);
}

// ------------------------------------------------------------------ platforms

TEST_F(PlayerDataSystemTest, PlatformStatesAreKeptByPosition) {
  EXPECT_EQ(System().GetPlatformSaveState({4, 4}), nullptr);
  ForgetSlots();
  System().SetPlatformSaveState({4, 4}, PlatformSaveState{1, "FF0000FF", 4, "Cat1_1", 0.5f, eBoxType::None},
                                true);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(SavedRecord().StageDatas.at(1).PlatformSaveState.at("4_4").CatID, "Cat1_1");

  // Uses the same position as above and must replace that entry. Both setters build the same key,
  // so an entry written by one can be found by the other.
  System().SetPlatformState(4, 4, PlatformSaveState{2, "FFFFFFFF", 4, "", 0.0f, eBoxType::Rare});
  System().SetPlatformState(6.5f, 4, PlatformSaveState{});
  ASSERT_NE(System().GetPlatformSaveState({4, 4}), nullptr);
  EXPECT_EQ(System().GetPlatformSaveState({4, 4})->BoxType, eBoxType::Rare);
  EXPECT_NE(System().GetPlatformSaveState({6.5f, 4}), nullptr);

  // The copy holds 4_4 and 6.5_4. Erasing from it leaves one entry there and must not touch the
  // record.
  auto copy = System().CopyPlatformSaveStates();
  copy.erase("4_4");
  EXPECT_NE(System().GetPlatformSaveState({4, 4}), nullptr);
  EXPECT_EQ(copy.size(), 1u);
}

TEST_F(PlayerDataSystemTest, PositionsBecomeKeysInTheGeneralFloatForm) {
  struct Case {
    Vector2 position;
    const char* key;
  };
  // Numbers keep seven significant digits: one third ends after seven, and 12345678 is rounded to
  // 1.234568E+07. 0.0001 is still written plainly, while 1e-6 uses an exponent, and -0 loses its
  // sign. These keys are stored in saves, so another format would no longer find the saved
  // platforms.
  const std::vector<Case> cases = {
      {{0, 0}, "0_0"},
      {{1.5f, -2.25f}, "1.5_-2.25"},
      {{0.1f, 4}, "0.1_4"},
      {{-0.0f, 6}, "0_6"},
      {{1234567, 1.0f / 3.0f}, "1234567_0.3333333"},
      {{12345678, 1e-6f}, "1.234568E+07_1E-06"},
      {{-100.125f, 0.0001f}, "-100.125_0.0001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerDataSystem::Vector2ToStringKey(c.position), c.key);
  }
}

TEST_F(PlayerDataSystemTest, KeysBecomePositionsAgain) {
  struct Case {
    const char* key;
    Vector2 position;
  };
  // Parts after the second are ignored, and a leading plus sign is accepted, which stage keys in
  // the JSON do not allow. The last key shows that the way back is not exact for large numbers:
  // 12345678 became 1.234568E+07, which reads as 12345680.
  const std::vector<Case> cases = {
      {"4_6", {4, 6}},      {"1.5_-2.25", {1.5f, -2.25f}},
      {"0.1_4", {0.1f, 4}}, {"1.5_2_extra", {1.5f, 2}},
      {"+1_2", {1, 2}},     {"1.234568E+07_1E-06", {12345680, 1e-6f}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerDataSystem::StringKeyToVector2(c.key), c.position) << c.key;
  }
  for (const char* bad :
       {"", "abc", "1", "1_", "_1", "1_x", "1,5_2", "1e30_-1e30", "nan_1", "inf_1", "1_1e9"}) {
    // (0, 0) is also what the valid key "0_0" gives, so the log line is the one sign of a bad key.
    // Clearing the log first makes each key produce its own. 1e30 and 1e9 are proper numbers but
    // are refused for their size, and a comma is not taken as a decimal point.
    ClearLines();
    EXPECT_EQ(PlayerDataSystem::StringKeyToVector2(bad), (Vector2{0, 0})) << bad;
    EXPECT_TRUE(LoggedFragment("is not a platform key")) << bad;
  }
}

}  // namespace
