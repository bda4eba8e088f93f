/*
 * Drives Timing with a virtual clock, so elapsed times are exact and the logged text can be
 * compared in full. Start logs the unit and time of day; each Stamp logs the gap since Start
 * (total) and since the previous mark (sub). Timing::stampUnit selects the unit and is static, so
 * the fixture saves it before a test and restores it afterwards.
 */
#include "framework/log/Timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/GameClock.h"
#include "engine/time/VirtualClock.h"
#include "framework/log/OVLog.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::OVLog;
using Orvane::Framework::StampUnit;
using Orvane::Framework::Timing;
using test::ConsoleCapture;

class TimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OVLog::Uninstall();
    engine::InstallGameClock(&clock_);
    savedUnit_ = Timing::stampUnit;
  }
  void TearDown() override {
    Timing::stampUnit = savedUnit_;
    // The clock is a member of the fixture and must be detached before it is destroyed.
    engine::InstallGameClock(nullptr);
  }

  // 09:08:07 at +08:00.
  engine::VirtualClock clock_{engine::DateTime::FromParts(2024, 5, 1, 9, 8, 7, 0, 8 * 60)};
  StampUnit savedUnit_ = StampUnit::Milliseconds;
};

// Reads the value SetUp saved before a test body could change it, which holds across tests because
// TearDown puts the unit back.
TEST_F(TimingTest, MillisecondsIsTheInitialUnit) { EXPECT_EQ(savedUnit_, StampUnit::Milliseconds); }

TEST_F(TimingTest, EnumeratorsKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(StampUnit::Ticks), 0);
  EXPECT_EQ(static_cast<int>(StampUnit::Milliseconds), 1);
  EXPECT_EQ(static_cast<int>(StampUnit::Seconds), 2);
}

TEST_F(TimingTest, StartAndStampsLogTotalsAndSubsAtWarningLevel) {
  Timing::stampUnit = StampUnit::Milliseconds;
  ConsoleCapture console;
  Timing::Start();
  // The first stamp has no earlier one, so 1.5 s gives 1500 for both numbers. A further 0.25 s
  // gives total 1500 + 250 = 1750 and sub 250.
  clock_.Advance(1.5);
  Timing::Stamp("load tables");
  clock_.Advance(0.25);
  Timing::Stamp("build tower");

  const std::vector<std::string> expected = {
      "Start Milliseconds, 09:08:07;",
      "Milliseconds : total = 1500, sub = 1500; load tables",
      "Milliseconds : total = 1750, sub = 250; build tower",
  };
  ASSERT_EQ(console.Lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(console.Lines()[i].text, expected[i]);
    EXPECT_EQ(console.Lines()[i].type, engine::LogType::Warning);
  }
}

TEST_F(TimingTest, EachUnitMeasuresTheSameGap) {
  struct Case {
    StampUnit unit;
    const char* startLine;
    double total;
    const char* stampLine;
  };
  // A tick is 100 ns, so 2.5 s is 25,000,000 ticks, 2,500 milliseconds or 2.5 seconds. Whole
  // values print without a decimal point.
  const std::vector<Case> cases = {
      {StampUnit::Ticks, "Start Ticks, 09:08:07;", 25'000'000.0,
       "Ticks : total = 25000000, sub = 25000000; x"},
      {StampUnit::Milliseconds, "Start Milliseconds, 09:08:07;", 2'500.0,
       "Milliseconds : total = 2500, sub = 2500; x"},
      {StampUnit::Seconds, "Start Seconds, 09:08:07;", 2.5, "Seconds : total = 2.5, sub = 2.5; x"},
  };
  for (const auto& c : cases) {
    // Rewinds the clock, which the previous row left 2.5 s ahead, so that the start line reads
    // 09:08:07 again.
    clock_.JumpTo(engine::DateTime::FromParts(2024, 5, 1, 9, 8, 7, 0, 8 * 60));
    Timing::stampUnit = c.unit;
    ConsoleCapture console;
    Timing::Start();
    clock_.Advance(2.5);
    // Reading Total and Sub does not restart the sub interval; the stamp below still reports the
    // full gap.
    EXPECT_DOUBLE_EQ(Timing::Total(), c.total) << c.startLine;
    EXPECT_DOUBLE_EQ(Timing::Sub(), c.total) << c.startLine;
    Timing::Stamp("x");
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[0].text, c.startLine);
    EXPECT_EQ(console.Lines()[1].text, c.stampLine);
  }
}

TEST_F(TimingTest, SubRestartsAtEachStampWhileTotalRunsOn) {
  Timing::stampUnit = StampUnit::Seconds;
  ConsoleCapture console;
  Timing::Start();
  clock_.Advance(3.0);
  Timing::Stamp("a");
  clock_.Advance(0.5);
  EXPECT_DOUBLE_EQ(Timing::Total(), 3.5);
  EXPECT_DOUBLE_EQ(Timing::Sub(), 0.5);
}

// The gap is the current time minus the argument, so a past moment is positive and a future one
// negative. No Start call is needed first.
TEST_F(TimingTest, GetGapMeasuresFromAnyMoment) {
  Timing::stampUnit = StampUnit::Milliseconds;
  const auto now = clock_.Now();
  EXPECT_DOUBLE_EQ(Timing::GetGap(now.AddSeconds(-2)), 2'000.0);
  EXPECT_DOUBLE_EQ(Timing::GetGap(now.AddMilliseconds(0.5)), -0.5);
  // The same instant written at another offset is no gap at all.
  EXPECT_DOUBLE_EQ(Timing::GetGap(now.ToOffset(0)), 0.0);
  Timing::stampUnit = StampUnit::Ticks;
  EXPECT_DOUBLE_EQ(Timing::GetGap(now.AddTicks(-3)), 3.0);
}

}  // namespace
