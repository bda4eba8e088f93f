// Observers of the screen fitting, and which fitting is applied at the start
// of the game and on each new level.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/screen/DpiData.h"
#include "content/screen/DpiRatioSystem.h"
#include "engine/render/Camera.h"
#include "framework/save/PlayerDataSystem.h"
#include "tests/content/screen/DpiTestSupport.h"

namespace {

using dpi_test::DpiTest;
using dpi_test::ExpectFitting;
using dpi_test::JournalObserver;
using dpi_test::Level;
using dpi_test::Received;

// Follows a fitting from DpiRatioSystem to its listeners: who is told and in what order, which row
// a start level picks, and how later levels take the waiting rows one at a time. Observers write
// into a shared journal, which is reduced to names so that a whole call can be compared at once.
// The screen class is static and has to be set, from a screen size through SetDPI or directly,
// before InitialView reads it. InitialView leaves the higher thresholds pending, and AdjustView
// uses them up.
std::vector<std::string> Names(const std::vector<Received>& journal) {
  std::vector<std::string> names;
  for (const auto& r : journal) names.push_back(r.observer);
  return names;
}

// Keeps the order in which the system holds them, so a comparison checks order as well as content.
// After a start at level 10 on 16:9 the result is 12, 16, 21, 26, 32.
std::vector<int> PendingThresholds(const DpiRatioSystem& system) {
  std::vector<int> levels;
  for (const auto& [level, value] : system.AdjustValues()) levels.push_back(level);
  return levels;
}

// The 16:9 row for level 1. The observer tests only pass it through, so no screen class or level
// has to be set for them.
const AdjustValue kSample{18, {28.8f, 38.4f}, {0, -1.25f, 0}, {0, -12.5f}, {15, 2.5f}, 1};

class DpiObserversTest : public DpiTest {
 protected:
  DpiRatioSystem system;
  // Declared ahead of the observers that write to it: members are built in this order and
  // destroyed in reverse, so the journal outlives them.
  std::vector<Received> journal;
  JournalObserver a{"a", journal};
  JournalObserver b{"b", journal};
  JournalObserver c{"c", journal};
};

TEST_F(DpiObserversTest, NotifyCallsEachObserverOnceInRegistrationOrder) {
  // The order b, a, c differs from the alphabet, so a list sorted by name would not pass.
  system.Register(&b);
  system.Register(&a);
  system.Register(&c);
  system.Register(&a);  // already there: ignored, keeps its place
  system.Notify(kSample);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"b", "a", "c"}));
  for (const auto& r : journal) EXPECT_EQ(r.value, kSample) << r.observer;
}

TEST_F(DpiObserversTest, UnregisteredObserverIsNotCalled) {
  system.Register(&a);
  system.Register(&b);
  system.Register(&c);
  system.UnRegister(&b);
  system.UnRegister(&b);  // absent now: nothing happens
  system.Notify(kSample);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"a", "c"}));

  journal.clear();
  system.Register(&b);  // back in, at the end
  system.Notify(kSample);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(DpiObserversTest, NullObserverIsRefusedWithAWarning) {
  system.Register(nullptr);
  EXPECT_TRUE(system.MoneyObservers().empty());
  EXPECT_EQ(CountLines(Level::Warn, "null observer"), 1);
  system.UnRegister(nullptr);
  // A null that had got into the list would be called here.
  system.Notify(kSample);
  EXPECT_TRUE(journal.empty());
}

// An observer whose reaction tears down another one (its owner goes away).
class RemovingObserver : public IDpiObserver {
 public:
  RemovingObserver(DpiRatioSystem& system, IDpiObserver* victim, std::vector<Received>& journal)
      : system_(system), victim_(victim), journal_(journal) {}
  // Changes the observer list from inside Notify. It removes an entry that may still be waiting
  // for its turn and then the one being called right now, so Notify must cope with losing both in
  // the middle of its walk.
  void UpdateValue(const AdjustValue& value) override {
    journal_.push_back({"remover", value});
    system_.UnRegister(victim_);
    system_.UnRegister(this);
  }

 private:
  DpiRatioSystem& system_;
  // Used only to name the entry to remove; it is never called or deleted from here.
  IDpiObserver* victim_;
  std::vector<Received>& journal_;
};

TEST_F(DpiObserversTest, ObserverRemovedDuringNotifyIsNotCalledAfterwards) {
  RemovingObserver remover(system, &c, journal);
  system.Register(&a);
  system.Register(&remover);
  system.Register(&c);
  // Stands behind both removed entries, so a walk that lost its place when they went would skip
  // it. The second Notify then shows that the removals last.
  system.Register(&b);
  system.Notify(kSample);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"a", "remover", "b"}));
  journal.clear();
  system.Notify(kSample);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DpiObserversTest, SetDPINotifiesNobody) {
  system.Register(&a);
  engine::Camera::SetScreenSize(1080, 2160);
  // Settles the class from the screen size and stops there; a row is applied only when a start or
  // a new level asks for it.
  DpiRatioSystem::SetDPI();
  EXPECT_TRUE(journal.empty());
}

// ---- fitting at the start of the game

struct StartCase {
  int width;
  int height;
  int level;
  eDPI dpi;
  std::optional<AdjustValue> applied;  // nothing when the level is below the first threshold
  // The thresholds above the start level. Those at or below it are used up, including ones that
  // were passed over: level 12 leaves 16 as the first.
  std::vector<int> pending;
  const char* what;
};

// The class follows height over width: 1920 / 1080 is about 1.78, 2340 / 1080 about 2.17, and 2400
// / 1080, about 2.22, still counts as 19.5:9, while 3360 / 1440, about 2.33, is 21:9. The
// landscape window has only 0.56 and lands in the 4:3 class. The rows are written out here instead
// of being read from DpiData, so a changed table value shows up too.
const std::vector<StartCase> kStarts = {
    {1080,
     1920,
     1,
     eDPI::DPI_16_9,
     AdjustValue{18, {28.8f, 38.4f}, {0, -1.25f, 0}, {0, -12.5f}, {15, 2.5f}, 1},
     {5, 8, 12, 16, 21, 26, 32},
     "first level applies the first row"},
    {1080,
     1920,
     10,
     eDPI::DPI_16_9,
     AdjustValue{24, {36, 48}, {-3.2f, -3.5f, 0}, {0, -14.8f}, {21, 2.5f}, 0.85f},
     {12, 16, 21, 26, 32},
     "between thresholds: the highest one reached"},
    {720,
     1280,
     12,
     eDPI::DPI_16_9,
     AdjustValue{26, {45, 60}, {-3.2f, -6.8f, 0}, {0, -17.8f}, {21, 2.5f}, 0.8f},
     {16, 21, 26, 32},
     "exactly on a threshold"},
    {1440,
     2560,
     40,
     eDPI::DPI_16_9,
     AdjustValue{36, {56.25f, 75}, {-9.6f, -11.5f, 0}, {0, -21.5f}, {31, 2.5f}, 0.6f},
     {},
     "past the last threshold: the last row, nothing pending"},
    {1080,
     2160,
     32,
     eDPI::DPI_18_9,
     AdjustValue{39, {63, 84}, {-9.6f, -12.6f, 0}, {0, -23.6f}, {31, 2.5f}, 0.75f},
     {},
     "18:9 has no level-32 row"},
    {1080,
     2160,
     20,
     eDPI::DPI_18_9,
     AdjustValue{34.2f, {54, 72}, {-6.4f, -9.7f, 0}, {0, -20.8f}, {26, 2.5f}, 0.8f},
     {21, 26},
     "18:9 level 20"},
    {1536,
     2048,
     1,
     eDPI::DPI_4_3,
     AdjustValue{14.2f, {22.5f, 30}, {0, 0.65f, 0}, {0, -10.2f}, {16, 2.5f}, 1},
     {2, 5, 8, 12, 16, 21, 26, 32},
     "4:3 starts with its extra level-2 step pending"},
    {1536,
     2048,
     3,
     eDPI::DPI_4_3,
     AdjustValue{15.2f, {24, 32}, {0, -0.2f, 0}, {0, -10.7f}, {16, 2.5f}, 1},
     {5, 8, 12, 16, 21, 26, 32},
     "4:3 level 3 uses the level-2 row"},
    {1920,
     1080,
     5,
     eDPI::DPI_4_3,
     AdjustValue{22.2f, {34.5f, 46}, {0, -3.8f, 0}, {0, -14.5f}, {16, 2.5f}, 0.85f},
     {8, 12, 16, 21, 26, 32},
     "landscape window fits as 4:3"},
    {1200,
     1920,
     16,
     eDPI::DPI_16_10,
     AdjustValue{28, {42, 56}, {-6.35f, -5.7f, 0}, {0, -16.8f}, {27, 3}, 0.8f},
     {21, 26, 32},
     "16:10 level 16"},
    {1080,
     2340,
     25,
     eDPI::DPI_195_90,
     AdjustValue{36, {54, 72}, {-6.35f, -9.25f, 0}, {0, -19.95f}, {26, 2.5f}, 0.6f},
     {26, 32},
     "19.5:9 level 25"},
    {1080,
     2400,
     7,
     eDPI::DPI_195_90,
     AdjustValue{22.2f, {36, 48}, {0, -3.55f, 0}, {0, -13.7f}, {16, 2}, 0.9f},
     {8, 12, 16, 21, 26, 32},
     "20:9 phone uses 19.5:9"},
    {1440,
     3360,
     12,
     eDPI::DPI_21_9,
     AdjustValue{30.5f, {48, 64}, {-3.2f, -8.4f, 0}, {0, -18.95f}, {21, 2.5f}, 0.85f},
     {16, 21, 26, 32},
     "21:9 level 12"},
    {1440,
     3360,
     0,
     eDPI::DPI_21_9,
     std::nullopt,
     {1, 5, 8, 12, 16, 21, 26, 32},
     "below the first threshold: nothing applied, all pending"},
    {1080,
     1920,
     -3,
     eDPI::DPI_16_9,
     std::nullopt,
     {1, 5, 8, 12, 16, 21, 26, 32},
     "a negative level is below every threshold"},
};

// Adds two observers and a label-scale setter that all write to one journal, so the order between
// observers and labels can be checked.
class DpiFittingTest : public DpiObserversTest {
 protected:
  void SetUp() override {
    DpiObserversTest::SetUp();
    system.Register(&a);
    system.Register(&b);
    // Only MoneyScale means anything in a "money" entry; the other fields are fillers. The lambda
    // holds this fixture, which is fine because the system keeping it is a member of the same
    // fixture.
    system.SetMoneyScaleSetter(DpiRatioSystem::MoneyScaleSetter([this](float scale) {
      journal.push_back({"money", AdjustValue{0, {}, {}, {}, {}, scale}});
    }));
  }
};

TEST_F(DpiFittingTest, StartAppliesTheRowOfTheLevelToEveryObserverThenTheLabelScale) {
  // All cases run on one system, so each start must also replace whatever the case before left
  // pending.
  for (const auto& c : kStarts) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " level " +
                 std::to_string(c.level) + ": " + c.what);
    journal.clear();
    engine::Camera::SetScreenSize(c.width, c.height);
    DpiRatioSystem::SetDPI();
    // Stops the test on a wrong class, since the checks that follow would only compare against
    // another class's row.
    ASSERT_EQ(DpiRatioSystem::NowDPI(), c.dpi);

    system.InitialView(c.level);

    // Checked before the early exit below, because the pending list must be right even when no row
    // applies.
    EXPECT_EQ(PendingThresholds(system), c.pending);
    // Below the first threshold neither the observers nor the label setter may be called.
    if (!c.applied) {
      EXPECT_TRUE(journal.empty());
      continue;
    }
    // Has to be an assertion that stops the test: the lines below index three journal entries.
    ASSERT_EQ(Names(journal), (std::vector<std::string>{"a", "b", "money"}));
    ExpectFitting(journal[0].value, *c.applied, "observer a");
    EXPECT_EQ(journal[1].value, journal[0].value);
    EXPECT_FLOAT_EQ(journal[2].value.MoneyScale, c.applied->MoneyScale);
  }
}

TEST_F(DpiFittingTest, InitialUsesThePlayersStoredLevel) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The player record is shared by the whole process, so its level is saved here and put back
  // afterwards.
  const int savedLevel = record->GetLevel();
  record->SetLevel(10);
  DpiRatioSystem::dpi = eDPI::DPI_16_9;

  system.Initial();

  // Restored ahead of the assertion, which leaves the test when it fails and would otherwise let
  // level 10 leak into later tests.
  record->SetLevel(savedLevel);
  ASSERT_EQ(Names(journal), (std::vector<std::string>{"a", "b", "money"}));
  // Level 10 has passed 8 but not 12, so the row for 8 applies.
  EXPECT_EQ(journal[0].value, DpiData::GetAdjValue(eDPI::DPI_16_9).at(8));
  EXPECT_EQ(PendingThresholds(system), (std::vector<int>{12, 16, 21, 26, 32}));
}

TEST_F(DpiFittingTest, EachStartRebuildsThePendingThresholds) {
  DpiRatioSystem::dpi = eDPI::DPI_16_9;
  system.InitialView(40);
  EXPECT_TRUE(system.AdjustValues().empty());
  // The start at 40 used up all thresholds. A lower start has to fill the list again from the
  // table, less the 1 that it applies itself.
  system.InitialView(3);
  EXPECT_EQ(PendingThresholds(system), (std::vector<int>{5, 8, 12, 16, 21, 26, 32}));
}

// ---- fitting on each new level

struct LevelStep {
  int level;
  std::optional<int> appliedThreshold;  // the row expected, or nothing
};

struct LevelCase {
  eDPI dpi;
  int startLevel;
  // Run in order on the same pending list, so the result of a step depends on the steps before it.
  std::vector<LevelStep> steps;
  const char* what;
};

// Each call looks at the lowest pending threshold and applies at most one row. In the jump run a
// start at 1 leaves 5, 8, 12, 16 and so on: level 13 takes 5, 14 takes 8, 15 takes 12 and 16 takes
// 16. Level 17 then finds 21 next and does nothing.
const std::vector<LevelCase> kLevelRuns = {
    {eDPI::DPI_16_9,
     10,
     {{11, std::nullopt}, {12, 12}, {13, std::nullopt}, {16, 16}},
     "level 10 then reaching 12 applies the level-12 row"},
    {eDPI::DPI_16_9,
     1,
     {{2, std::nullopt}, {4, std::nullopt}, {5, 5}, {6, std::nullopt}, {8, 8}},
     "level by level from the start"},
    {eDPI::DPI_16_9,
     1,
     {{13, 5}, {14, 8}, {15, 12}, {16, 16}, {17, std::nullopt}},
     "a jump over several thresholds catches up one row per call"},
    {eDPI::DPI_4_3, 1, {{2, 2}, {3, std::nullopt}, {5, 5}}, "4:3 takes its level-2 step"},
    {eDPI::DPI_18_9, 21, {{26, 26}, {32, std::nullopt}, {33, std::nullopt}}, "18:9 ends at 26"},
    {eDPI::DPI_21_9, 0, {{1, 1}, {5, 5}}, "a start below the first threshold applies it later"},
};

TEST_F(DpiFittingTest, NewLevelAppliesTheNextRowOnceItsThresholdIsReached) {
  for (const auto& run : kLevelRuns) {
    SCOPED_TRACE(std::string(ToName(run.dpi)) + " from level " + std::to_string(run.startLevel) + ": " +
                 run.what);
    DpiRatioSystem::dpi = run.dpi;
    // Rebuilds the pending list for this run, so nothing is carried over from the one before.
    system.InitialView(run.startLevel);
    const auto& rows = DpiData::GetAdjValue(run.dpi);
    for (const auto& step : run.steps) {
      // Also drops what InitialView wrote, so the journal holds this one step and nothing else.
      journal.clear();
      system.AdjustView(step.level);
      if (!step.appliedThreshold) {
        EXPECT_TRUE(journal.empty()) << "level " << step.level;
        continue;
      }
      ASSERT_EQ(Names(journal), (std::vector<std::string>{"a", "b", "money"})) << "level " << step.level;
      // The row must be that of the threshold, not of the level: at level 13 in the jump run the
      // row for 5 is expected.
      EXPECT_EQ(journal[0].value, rows.at(*step.appliedThreshold)) << "level " << step.level;
      EXPECT_FLOAT_EQ(journal[2].value.MoneyScale, rows.at(*step.appliedThreshold).MoneyScale);
    }
  }
}

TEST_F(DpiFittingTest, NewLevelAfterTheLastRowOnlyLogs) {
  DpiRatioSystem::dpi = eDPI::DPI_16_9;
  system.InitialView(40);
  journal.clear();
  // Level 13 is beyond several thresholds, yet the start at 40 has used them all up, and a used
  // row is not applied again.
  system.AdjustView(13);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(CountLines(Level::Debug, "AdjustView(13)"), 1);
}

TEST_F(DpiFittingTest, NewLevelBeforeAnyStartOnlyLogs) {
  // Without a start the pending list is empty, so this ends the same way as a level after the last
  // row: one debug line and no calls.
  system.AdjustView(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(CountLines(Level::Debug, "AdjustView(5)"), 1);
}

TEST_F(DpiFittingTest, WithoutAMoneyScaleSetterObserversStillGetTheRow) {
  // Replaces the setter from SetUp with an empty one. The label step then drops out, and the
  // observers must not be affected by that.
  system.SetMoneyScaleSetter({});
  DpiRatioSystem::dpi = eDPI::DPI_16_9;
  system.InitialView(5);
  EXPECT_EQ(Names(journal), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DpiTest, InitialCameraSizeIsTheFirstRowsOfTheClass) {
  struct Case {
    eDPI dpi;
    float cameraSize;
  };
  const std::vector<Case> cases = {
      {eDPI::DPI_4_3, 14.2f},  {eDPI::DPI_16_10, 17.2f},  {eDPI::DPI_16_9, 18},
      {eDPI::DPI_18_9, 20.2f}, {eDPI::DPI_195_90, 21.2f}, {eDPI::DPI_21_9, 22.2f},
  };
  DpiRatioSystem system;
  for (const auto& c : cases) {
    DpiRatioSystem::dpi = c.dpi;
    // No start has run on this system, so the size depends on the class alone and not on a level
    // or the pending list.
    EXPECT_FLOAT_EQ(system.InitialCameraSize(), c.cameraSize) << c.dpi;
  }
  // A class outside the table falls back to 16:9 rather than a zero-sized view.
  DpiRatioSystem::dpi = static_cast<eDPI>(150);
  EXPECT_FLOAT_EQ(system.InitialCameraSize(), 18);
}

TEST_F(DpiTest, StartWithAClassOutsideTheTableAppliesNothing) {
  std::vector<Received> journal;
  JournalObserver observer("a", journal);
  DpiRatioSystem system;
  system.Register(&observer);
  DpiRatioSystem::dpi = static_cast<eDPI>(150);
  // Unlike InitialCameraSize, a start does not fall back to 16:9: with that class, level 10 would
  // have applied the row for 8.
  system.InitialView(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(system.AdjustValues().empty());
  // Exactly one warning, so a start does not report the same unknown class twice.
  EXPECT_EQ(CountLines(Level::Warn, "no fittings for screen class 150"), 1);
}

TEST(DpiRatioSystemTest, SharedInstanceIsOneForTheProcess) {
  EXPECT_NE(DpiRatioSystem::Instance(), nullptr);
  // The tests above build systems of their own, so the observers they register do not end up in
  // this shared one.
  EXPECT_EQ(DpiRatioSystem::Instance(), DpiRatioSystem::Instance());
}

}  // namespace
