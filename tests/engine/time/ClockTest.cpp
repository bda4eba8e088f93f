/*
 * Checks the two clocks behind IClock: one moved by hand and one that reads the system time. The
 * virtual clock starts at a parsed moment, is moved by frame times or jumps, and is then compared
 * through its ISO text or EqualsExact, so a lost offset shows up as well as a wrong instant.
 * Refused input must leave the time alone and log a warning. The TZ variable belongs to the whole
 * process, so the system clock test changes it only within a scope.
 */
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimePrinters.h"
#include "engine/time/SystemClock.h"
#include "engine/time/VirtualClock.h"
#include "support/ConsoleCapture.h"

using engine::DateTime;
using engine::IClock;
using engine::LogType;
using engine::SystemClock;
using engine::TimeSpan;
using engine::VirtualClock;

namespace {

// Unreadable text becomes the calendar's last moment without a failure of its own, so a typo in a
// test shows up as a year 9999 in the comparison.
DateTime Parse(std::string_view text) { return DateTime::ParseIso8601(text).value_or(DateTime::MaxValue()); }

// Sets the process time zone for one test and puts the previous one back.
class TimeZoneOverride {
 public:
  explicit TimeZoneOverride(const char* zone) {
    // Copied into a string, since the pointer from getenv may no longer be good after the setenv
    // below.
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value; changing the variable alone need not affect
    // later local time conversions.
    tzset();
  }
  ~TimeZoneOverride() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      // A variable that was absent is removed again, as an empty TZ doesn't mean the same as none.
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneOverride(const TimeZoneOverride&) = delete;
  TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

 private:
  // Empty when TZ was not set at all.
  std::optional<std::string> previous_;
};

}  // namespace

TEST(VirtualClockTest, StartsAtTheGivenMoment) {
  const DateTime start = Parse("2026-12-23T09:00:00.25+08:00");
  const VirtualClock clock(start);
  const IClock& asClock = clock;
  EXPECT_TRUE(asClock.Now().EqualsExact(start));
}

// The steps are exact in binary, so the text can be compared digit by digit: .5 plus two quarters
// reaches midnight and turns the day.
TEST(VirtualClockTest, AdvanceMovesByFrameTimeAndKeepsTheOffset) {
  VirtualClock clock(Parse("2026-12-23T23:59:59+08:00"));
  clock.Advance(0.5);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-23T23:59:59.5+08:00");
  clock.Advance(0.25);
  clock.Advance(0.25);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-24T00:00:00+08:00");
  clock.Advance(0.0);
  clock.Advance(3600.0 * 24);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-25T00:00:00+08:00");
  EXPECT_EQ(clock.Now().OffsetMinutes(), 480);
}

// A frame of 1/60 s is 166,666.67 ticks. Truncating would lose about 4000 ticks over 6000 frames
// and rounding would gain about 2000, so the clock has to carry the fraction along.
TEST(VirtualClockTest, ManyShortFramesAddUpWithoutDrift) {
  const DateTime start = Parse("2026-12-23T09:00:00-05:00");
  VirtualClock clock(start);
  for (int frame = 0; frame < 6000; ++frame) clock.Advance(1.0 / 60.0);
  // 100 s; rounding or truncating each frame would be off by thousands of ticks.
  const int64_t error = (clock.Now() - start).Ticks() - 100 * TimeSpan::TicksPerSecond;
  EXPECT_LE(error, 1);
  EXPECT_GE(error, -1);
}

TEST(VirtualClockTest, BadFrameTimesAreIgnoredAndReported) {
  const DateTime start = Parse("2026-12-23T09:00:00+08:00");
  // NaN needs its own row because it compares false with everything, so a plain "less than zero"
  // check would let it through.
  const std::vector<double> cases = {-0.016, std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity()};
  for (double seconds : cases) {
    VirtualClock clock(start);
    test::ConsoleCapture console;
    clock.Advance(seconds);
    EXPECT_TRUE(clock.Now().EqualsExact(start)) << seconds;
    EXPECT_TRUE(console.Has(LogType::Warning)) << seconds;
  }
}

TEST(VirtualClockTest, JumpToLandsOnTheInstantAtTheClocksOffset) {
  VirtualClock clock(Parse("2026-12-23T09:00:00+08:00"));
  // Midnight UTC is 08:00 at the clock's +08:00: the instant comes from the argument, the offset
  // stays the clock's own.
  clock.JumpTo(Parse("2026-12-24T00:00:00Z"));
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-24T08:00:00+08:00");
  clock.JumpTo(Parse("2026-01-01T00:00:00+08:00"));
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-01-01T00:00:00+08:00");
}

TEST(VirtualClockTest, JumpToDropsThePendingPartOfATick) {
  VirtualClock clock(Parse("2026-12-23T09:00:00+08:00"));
  clock.Advance(0.75e-7);  // most of a tick, not yet shown
  clock.JumpTo(Parse("2026-12-23T10:00:00+08:00"));
  // If the 0.75 tick from before the jump survived, this would make 1.25 ticks and the text would
  // end in .0000001.
  clock.Advance(0.5e-7);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-23T10:00:00+08:00");
}

TEST(VirtualClockTest, JumpForwardMovesOnlyForward) {
  VirtualClock clock(Parse("2026-12-31T23:59:59+08:00"));
  clock.JumpForward(TimeSpan::FromSeconds(1));
  EXPECT_EQ(clock.Now().ToIso8601(), "2027-01-01T00:00:00+08:00");
  // January has 31 days and February 2027 has 28, so 59 days after 1 January is 1 March.
  clock.JumpForward(TimeSpan::FromDays(59));
  EXPECT_EQ(clock.Now().ToIso8601(), "2027-03-01T00:00:00+08:00");

  test::ConsoleCapture console;
  clock.JumpForward(-TimeSpan::FromHours(1));
  EXPECT_EQ(clock.Now().ToIso8601(), "2027-03-01T00:00:00+08:00");
  EXPECT_TRUE(console.Has(LogType::Warning));
}

TEST(SystemClockTest, ReportsTheOffsetOfTheLocalTimeZone) {
  struct Case {
    // The sign is reversed against ISO text: "CST-8" is eight hours ahead of UTC.
    const char* zone;  // POSIX zone strings: no zone database needed
    int offsetMinutes;
    std::string suffix;
  };
  const std::vector<Case> cases = {
      {"CST-8", 480, "+08:00"},
      {"EST5", -300, "-05:00"},
      {"IST-5:30", 330, "+05:30"},
      {"UTC0", 0, "+00:00"},
  };
  for (const auto& c : cases) {
    TimeZoneOverride zone(c.zone);
    const std::unique_ptr<IClock> clock = std::make_unique<SystemClock>();
    // Read once, since a second reading would be a later moment and couldn't match the text.
    const DateTime now = clock->Now();
    EXPECT_EQ(now.OffsetMinutes(), c.offsetMinutes) << c.zone;
    EXPECT_EQ(now.Ticks() - now.UtcTicks(), c.offsetMinutes * TimeSpan::TicksPerMinute) << c.zone;
    EXPECT_FALSE(now.IsUnspecified());
    const std::string text = now.ToIso8601();
    EXPECT_EQ(text.substr(text.size() - 6), c.suffix) << text;
    EXPECT_TRUE(DateTime::ParseIso8601(text).value_or(DateTime()).EqualsExact(now)) << text;
  }
}
