/*
 * Checks TimeSpan as a signed count of 100-nanosecond ticks, from the factories that build it to
 * its parts, totals, arithmetic and text. Factory results are compared in whole ticks, so an error
 * of a single tick shows. The last two tests pass values that have no tick count and expect a
 * substitute span plus console output, which is why the capture is created before the calls it
 * watches.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimePrinters.h"
#include "support/ConsoleCapture.h"

using engine::LogType;
using engine::TimeSpan;

TEST(TimeSpanTest, FloatingPointFactoriesRoundToTheNearestTick) {
  struct Case {
    TimeSpan span;
    int64_t ticks;
  };
  // One second is 10,000,000 ticks and one millisecond is 10,000. So 0.00004 ms is 0.4 ticks and
  // becomes 0, while 0.00006 ms is 0.6 ticks and becomes 1; cutting off the fraction would give 0
  // for both.
  const std::vector<Case> cases = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},     {TimeSpan::FromMilliseconds(0.25), 2'500},
      {TimeSpan::FromMilliseconds(0.00004), 0},     {TimeSpan::FromMilliseconds(0.00006), 1},
      {TimeSpan::FromMinutes(-1.25), -750'000'000}, {TimeSpan::FromHours(2), 72'000'000'000},
      {TimeSpan::FromDays(0.5), 432'000'000'000},   {TimeSpan::FromSeconds(1.0 / 60.0), 166'667},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].span.Ticks(), cases[i].ticks) << "case " << i;
  }
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  // 1 day, 2 hours, 3 minutes, 4.5 seconds.
  const TimeSpan span = TimeSpan::FromTicks(937'845'000'000);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93'784.5);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93'784'500.0);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93'784.5 / 60);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 93'784.5 / 3600);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 93'784.5 / 86'400);

  // Every part carries the sign of the whole span. Rounding the days down instead would give -2
  // days with positive hours.
  const TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Minutes(), -3);
  EXPECT_EQ(negative.Seconds(), -4);
  EXPECT_EQ(negative.Milliseconds(), -500);
  EXPECT_EQ(negative.Duration(), span);
}

TEST(TimeSpanTest, ArithmeticAndOrdering) {
  TimeSpan span = TimeSpan::FromSeconds(10);
  span += TimeSpan::FromMilliseconds(500);
  span -= TimeSpan::FromSeconds(2);
  EXPECT_EQ(span.Ticks(), 85'000'000);
  EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromMinutes(90), -TimeSpan::FromMinutes(30));
  EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
  EXPECT_GT(TimeSpan::Zero(), TimeSpan::FromTicks(-1));
  EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan::FromHours(24));
}

TEST(TimeSpanTest, ToStringUsesTheConstantFormat) {
  struct Case {
    TimeSpan span;
    std::string text;
  };
  // A zero day count is left out, and so is a zero fraction; otherwise the fraction has seven
  // digits, down to one tick. MinValue is -2^63 ticks, and its magnitude is one more than int64_t
  // can hold, so plain negation cannot produce this text.
  const std::vector<Case> cases = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan::FromTicks(937'845'000'000), "1.02:03:04.5000000"},
      {TimeSpan::FromSeconds(-1), "-00:00:01"},
      {TimeSpan::FromTicks(1), "00:00:00.0000001"},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23:59:00"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(TimeSpanTest, NotANumberGivesZeroAndIsReported) {
  test::ConsoleCapture console;
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
  EXPECT_TRUE(console.Has(LogType::Error));
}

TEST(TimeSpanTest, OutOfRangeValuesAreClampedAndReported) {
  test::ConsoleCapture console;
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan::FromTicks(1), TimeSpan::MinValue());
  // One line for each of the four calls above: overflowing sums are reported just like factory
  // arguments.
  EXPECT_EQ(console.Lines().size(), 4u);
}
