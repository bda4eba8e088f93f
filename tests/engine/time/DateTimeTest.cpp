/*
 * Checks the date-time value: its ISO text in both directions, calendar arithmetic, comparison and
 * the handling of impossible input. A value combines local wall-clock ticks, an offset in minutes
 * and a flag for having no offset. The operators == and < and subtraction work on the UTC instant,
 * while EqualsExact also tells offsets apart, so the tests pick whichever matches the claim. Most
 * expectations are written as text, because that shows the wall clock, fraction and offset at
 * once.
 */
#include "engine/time/DateTime.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimePrinters.h"
#include "support/ConsoleCapture.h"

using engine::DateTime;
using engine::LogType;
using engine::TimeSpan;

namespace {

// A failed parse is recorded here and the test goes on with MaxValue, so the mistake is reported
// at its source and there is still a value to return.
DateTime Parse(std::string_view text) {
  const auto parsed = DateTime::ParseIso8601(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(DateTime::MaxValue());
}

}  // namespace

// Takes each text apart and writes it back. The rows include both ends of the calendar, a leap
// day, half-hour offsets and the difference between "+00:00" and no offset, which both give offset
// 0 but not the same flag.
TEST(DateTimeTest, TextFormRoundTripsWithItsParts) {
  struct Case {
    std::string text;
    int year, month, day, hour, minute, second;
    // In ticks, with seven digits to the second: ".5" is 5,000,000 and ".999" is 9,990,000.
    int64_t fraction;
    // The sign covers hours and minutes together, so "-09:30" is -(9 * 60 + 30) = -570.
    int offsetMinutes;
    bool unspecified;
  };
  const std::vector<Case> cases = {
      {"2020-05-01T10:20:30.1234567+08:00", 2020, 5, 1, 10, 20, 30, 1'234'567, 480, false},
      {"2020-05-01T10:20:30+08:00", 2020, 5, 1, 10, 20, 30, 0, 480, false},
      {"2020-05-01T10:20:30.5+08:00", 2020, 5, 1, 10, 20, 30, 5'000'000, 480, false},
      {"2021-01-02T03:04:05.0000001-05:00", 2021, 1, 2, 3, 4, 5, 1, -300, false},
      {"2019-07-08T23:59:59.999+05:30", 2019, 7, 8, 23, 59, 59, 9'990'000, 330, false},
      {"2024-02-29T00:00:00-09:30", 2024, 2, 29, 0, 0, 0, 0, -570, false},
      {"2020-05-01T10:20:30+00:00", 2020, 5, 1, 10, 20, 30, 0, 0, false},
      {"2020-05-01T10:20:30.25", 2020, 5, 1, 10, 20, 30, 2'500'000, 0, true},
      {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, 0, 0, true},
      {"9999-12-31T23:59:59.9999999+14:00", 9999, 12, 31, 23, 59, 59, 9'999'999, 840, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime value = Parse(c.text);
    EXPECT_EQ(value.Year(), c.year);
    EXPECT_EQ(value.Month(), c.month);
    EXPECT_EQ(value.Day(), c.day);
    EXPECT_EQ(value.Hour(), c.hour);
    EXPECT_EQ(value.Minute(), c.minute);
    EXPECT_EQ(value.Second(), c.second);
    // Ticks count from a midnight, so the remainder by one second is the fraction.
    EXPECT_EQ(value.Ticks() % TimeSpan::TicksPerSecond, c.fraction);
    EXPECT_EQ(value.OffsetMinutes(), c.offsetMinutes);
    EXPECT_EQ(value.IsUnspecified(), c.unspecified);
    EXPECT_EQ(value.ToIso8601(), c.text);
  }
}

// Starts from numbers instead of text, so a mistake shared by parser and writer can't cancel out.
// A fraction of 1,200 ticks is padded to 0001200 and loses its trailing zeros, giving ".00012". An
// offset of -30 must give "-00:30", so the sign can't be taken from the hour part, which is 0.
TEST(DateTimeTest, WritesPartsAsSavedText) {
  struct Case {
    DateTime value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {DateTime::FromParts(2020, 5, 1, 10, 20, 30, 1'234'567, 480), "2020-05-01T10:20:30.1234567+08:00"},
      {DateTime::FromParts(2020, 5, 1, 10, 20, 30, 5'000'000, 480), "2020-05-01T10:20:30.5+08:00"},
      {DateTime::FromParts(2020, 5, 1, 10, 20, 30, 0, 480), "2020-05-01T10:20:30+08:00"},
      {DateTime::FromParts(2020, 5, 1, 10, 20, 30, 1'200, 480), "2020-05-01T10:20:30.00012+08:00"},
      {DateTime::FromParts(2021, 11, 7, 1, 2, 3, 0, -300), "2021-11-07T01:02:03-05:00"},
      {DateTime::FromParts(2021, 11, 7, 1, 2, 3, 0, 330), "2021-11-07T01:02:03+05:30"},
      {DateTime::FromParts(2021, 11, 7, 1, 2, 3, 0, -30), "2021-11-07T01:02:03-00:30"},
      {DateTime::FromParts(2021, 11, 7), "2021-11-07T00:00:00+00:00"},
      {DateTime(), "0001-01-01T00:00:00"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToIso8601(), c.text);
}

// These inputs are accepted but don't come back letter for letter: "Z" and "-00:00" turn into
// "+00:00", and trailing zeros of the fraction vanish. Rounding 23:59:59.99999999 up would even
// change the date.
TEST(DateTimeTest, AcceptedVariantsAreWrittenInTheSavedForm) {
  struct Case {
    std::string input;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"2020-05-01T10:20:30Z", "2020-05-01T10:20:30+00:00"},
      {"2020-05-01T10:20:30.5Z", "2020-05-01T10:20:30.5+00:00"},
      {"2020-05-01T10:20:30-00:00", "2020-05-01T10:20:30+00:00"},
      {"2020-05-01T10:20:30.1000000+08:00", "2020-05-01T10:20:30.1+08:00"},
      {"2020-05-01T10:20:30.0+08:00", "2020-05-01T10:20:30+08:00"},
      // Digits finer than a tick are dropped, not rounded up into the next tick.
      {"2020-05-01T10:20:30.123456789+08:00", "2020-05-01T10:20:30.1234567+08:00"},
      {"2020-05-01T23:59:59.99999999+08:00", "2020-05-01T23:59:59.9999999+08:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.input).ToIso8601(), c.written) << c.input;
}

// The parser takes the whole text or nothing. The rows cover missing parts, wrong separators,
// wrong digit counts, days the month doesn't have, second 60, and stray characters before or
// after.
TEST(DateTimeTest, RejectsMalformedText) {
  // The offset limit is 14:00 in both directions: "-14:01" is refused here, while "+14:00" is
  // accepted in the round-trip test.
  const std::vector<std::string> cases = {
      "",
      "2020",
      "2020-05-01",
      "2020-05-01T10:20",
      "2020-05-01T10:20:30.",
      "2020-05-01 10:20:30",
      "2020-05-01t10:20:30",
      "2020-5-01T10:20:30",
      "20-05-01T10:20:30",
      "2020-05-01T10:20:3",
      "2020/05/01T10:20:30",
      "2020-13-01T10:20:30",
      "2020-00-01T10:20:30",
      "2020-05-32T10:20:30",
      "2020-05-00T10:20:30",
      "2020-02-30T10:20:30",
      "2023-02-29T10:20:30",
      "2020-04-31T10:20:30",
      "0000-01-01T00:00:00",
      "2020-05-01T24:00:00",
      "2020-05-01T10:60:00",
      "2020-05-01T10:20:60",
      "2020-05-01T10:20:30+08",
      "2020-05-01T10:20:30+0800",
      "2020-05-01T10:20:30+8:00",
      "2020-05-01T10:20:30+08:60",
      "2020-05-01T10:20:30+15:00",
      "2020-05-01T10:20:30-14:01",
      "2020-05-01T10:20:30 +08:00",
      "2020-05-01T10:20:30+08:00 ",
      "2020-05-01T10:20:30+08:00Z",
      "2020-05-01T10:20:30Zjunk",
      "2020-05-01T10:20:30.12a+08:00",
      " 2020-05-01T10:20:30",
      "2020-05-01T10:20:30\n",
      "x020-05-01T10:20:30",
      "not a date",
  };
  for (const auto& text : cases) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << '"' << text << '"';
}

// A default-constructed value is the calendar's first moment with the no-offset flag set. It can
// be saved and read back without turning into a value at offset 0.
TEST(DateTimeTest, NeverSetValue) {
  const DateTime never;
  EXPECT_TRUE(never.IsUnspecified());
  EXPECT_EQ(never.Ticks(), 0);
  EXPECT_EQ(never.OffsetMinutes(), 0);
  EXPECT_TRUE(never.EqualsExact(DateTime::MinValue()));
  EXPECT_EQ(never.ToIso8601(), "0001-01-01T00:00:00");
  EXPECT_TRUE(Parse("0001-01-01T00:00:00").EqualsExact(DateTime::MinValue()));
  // Arithmetic keeps the flag, so the result still writes without an offset.
  EXPECT_EQ(Parse("2020-05-01T10:20:30").AddSeconds(1).ToIso8601(), "2020-05-01T10:20:31");
}

TEST(DateTimeTest, TicksCountLikeDotNet) {
  // A tick is 100 ns, counted from 1 January of year 1. 1970 begins 719,162 days later, and at
  // 864,000,000,000 ticks a day that gives this number.
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromParts(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(Parse("2020-05-01T10:20:30.1234567+08:00").Ticks(), 637'239'252'301'234'567);
  // Ticks() follows the wall clock; UtcTicks() takes the offset off, eight hours here.
  EXPECT_EQ(Parse("2020-05-01T10:20:30.1234567+08:00").UtcTicks(),
            637'239'252'301'234'567 - 8 * TimeSpan::TicksPerHour);
  EXPECT_TRUE(DateTime::FromTicks(637'239'252'301'234'567, 480)
                  .EqualsExact(Parse("2020-05-01T10:20:30.1234567+08:00")));
}

TEST(DateTimeTest, ComparesAndSubtractsInstants) {
  const DateTime east = Parse("2020-05-01T10:00:00+08:00");
  const DateTime europe = Parse("2020-05-01T03:00:00+01:00");
  // Both are 02:00 UTC, so they are equal although clock time and offset differ. EqualsExact on
  // the next line sees the difference.
  EXPECT_EQ(east, europe);
  EXPECT_FALSE(east.EqualsExact(europe));
  EXPECT_EQ(east - europe, TimeSpan::Zero());
  EXPECT_EQ(east.UtcTicks(), europe.UtcTicks());

  // Earlier on the wall clock, later as an instant.
  const DateTime west = Parse("2020-05-01T09:00:00-05:00");
  // 09:00 at -05:00 is 14:00 UTC, twelve hours after 02:00 UTC.
  EXPECT_GT(west, east);
  EXPECT_EQ(west - east, TimeSpan::FromHours(12));
  EXPECT_EQ(east - west, -TimeSpan::FromHours(12));
  // 10:00 at +05:30 is 04:30 UTC, five and a half hours before 10:00 UTC, hence -330 minutes.
  EXPECT_EQ(Parse("2020-05-01T10:00:00+05:30") - Parse("2020-05-01T10:00:00Z"), -TimeSpan::FromMinutes(330));

  // The never-set value counts as offset 0.
  EXPECT_EQ(Parse("2020-05-01T02:00:00"), east);
  EXPECT_LT(DateTime::MinValue(), east);
}

TEST(DateTimeTest, ArithmeticCrossesMonthYearAndLeapDays) {
  struct Case {
    std::string start;
    // Holds one operation per row, so additions in different units and both operators can share a
    // table.
    std::function<DateTime(DateTime)> step;
    std::string expected;
  };
  // 2000 has a 29 February and 1900 has none, as a century is a leap year only when divisible by
  // 400. The 366 days back from May 2020 pass over 29 February and so land on the same date in
  // 2019. AddMilliseconds keeps parts of a millisecond: 1.5 is 15,000 ticks, written ".0015".
  const std::vector<Case> cases = {
      {"2024-02-28T12:00:00+08:00", [](DateTime t) { return t.AddDays(1); }, "2024-02-29T12:00:00+08:00"},
      {"2023-02-28T12:00:00+08:00", [](DateTime t) { return t.AddDays(1); }, "2023-03-01T12:00:00+08:00"},
      {"2024-02-29T12:00:00+08:00", [](DateTime t) { return t.AddDays(1); }, "2024-03-01T12:00:00+08:00"},
      {"2000-02-28T00:00:00+00:00", [](DateTime t) { return t.AddDays(1); }, "2000-02-29T00:00:00+00:00"},
      {"1900-02-28T00:00:00+00:00", [](DateTime t) { return t.AddDays(1); }, "1900-03-01T00:00:00+00:00"},
      {"2020-12-31T23:59:59+08:00", [](DateTime t) { return t.AddSeconds(1); }, "2021-01-01T00:00:00+08:00"},
      {"2021-01-01T00:30:00-05:00", [](DateTime t) { return t.AddHours(-1); }, "2020-12-31T23:30:00-05:00"},
      {"2020-04-30T23:00:00+05:30", [](DateTime t) { return t.AddMinutes(90); }, "2020-05-01T00:30:00+05:30"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t.AddMilliseconds(1.5); },
       "2020-05-01T10:20:30.0015+08:00"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t.AddDays(0.5); }, "2020-05-01T22:20:30+08:00"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t.AddDays(-366); }, "2019-05-01T10:20:30+08:00"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t.AddTicks(-1); },
       "2020-05-01T10:20:29.9999999+08:00"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t + TimeSpan::FromDays(365); },
       "2021-05-01T10:20:30+08:00"},
      {"2020-05-01T10:20:30+08:00", [](DateTime t) { return t - TimeSpan::FromSeconds(31); },
       "2020-05-01T10:19:59+08:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.step(Parse(c.start)).ToIso8601(), c.expected) << c.start;
}

TEST(DateTimeTest, DifferenceCountsLeapYears) {
  EXPECT_EQ((DateTime::FromParts(2025, 1, 1) - DateTime::FromParts(2024, 1, 1)).TotalDays(), 366.0);
  EXPECT_EQ((DateTime::FromParts(2024, 1, 1) - DateTime::FromParts(2023, 1, 1)).TotalDays(), 365.0);
  EXPECT_EQ((DateTime::FromParts(2024, 3, 1) - DateTime::FromParts(2024, 2, 1)).TotalDays(), 29.0);
}

TEST(DateTimeTest, DayOfWeekAndDayOfYear) {
  struct Case {
    DateTime date;
    // Counts from Sunday as 0 to Saturday as 6, so 31 December 2023, a Sunday, gives 0.
    int dayOfWeek;
    // Starts at 1. Day 60 is 29 February in 2024 (31 + 29) but 1 March in 1900 (31 + 28 + 1).
    int dayOfYear;
  };
  const std::vector<Case> cases = {
      {DateTime::FromParts(2026, 12, 23, 23, 59, 59, 0, 480), 3, 357},
      {DateTime::FromParts(2000, 1, 1), 6, 1},
      {DateTime::FromParts(1, 1, 1), 1, 1},
      {DateTime::FromParts(1970, 1, 1), 4, 1},
      {DateTime::FromParts(2024, 2, 29), 4, 60},
      {DateTime::FromParts(1900, 3, 1), 4, 60},
      {DateTime::FromParts(2024, 12, 31), 2, 366},
      {DateTime::FromParts(2023, 12, 31), 0, 365},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.ToIso8601();
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.ToIso8601();
  }
}

TEST(DateTimeTest, DatePartsAndOffsets) {
  const DateTime moment = Parse("2020-05-01T10:20:30.1234567+08:00");
  // Cut off, not rounded: .1234567 s is 123 whole milliseconds.
  EXPECT_EQ(moment.Millisecond(), 123);
  EXPECT_EQ(moment.Date().ToIso8601(), "2020-05-01T00:00:00+08:00");
  // 10:20:30 is 37,230 seconds; times 10,000,000 plus the fraction of 1,234,567 gives this count.
  EXPECT_EQ(moment.TimeOfDay().Ticks(), 372'301'234'567);
  EXPECT_EQ(moment.Offset(), TimeSpan::FromHours(8));
  // The instant is kept and the wall clock moves: 10:20:30 at +08:00 is 02:20:30 UTC, which is
  // 21:20:30 on the day before at -05:00.
  EXPECT_EQ(moment.ToOffset(-300).ToIso8601(), "2020-04-30T21:20:30.1234567-05:00");
  EXPECT_EQ(moment.ToOffset(-300), moment);
  EXPECT_EQ(DateTime::FromUtcTicks(moment.UtcTicks(), 330).ToIso8601(), "2020-05-01T07:50:30.1234567+05:30");
}

// The display forms leave out the offset and the fraction. The .654 is dropped, so the second
// stays at 07.
TEST(DateTimeTest, DisplayStrings) {
  const DateTime moment = Parse("2020-05-01T09:08:07.654+08:00");
  EXPECT_EQ(moment.ToLongTimeString(), "09:08:07");
  EXPECT_EQ(moment.ToString(), "2020-05-01 09:08:07");
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
}

// Parts that form no date give MinValue plus an error in the log; they are not carried over into
// the next month or minute.
TEST(DateTimeTest, ImpossiblePartsGiveTheNeverSetValueAndAreReported) {
  struct Case {
    int year, month, day, hour, minute, second;
    int64_t fraction;
    int offset;
  };
  // Month 257 would become 1 if it were narrowed to a byte before the range check. A fraction of
  // 10,000,000 ticks is already a full second, and offset 841 is one minute past the limit of
  // 14:00.
  const std::vector<Case> cases = {
      {2023, 2, 29, 0, 0, 0, 0, 0},         {2020, 13, 1, 0, 0, 0, 0, 0}, {2020, 257, 1, 0, 0, 0, 0, 0},
      {2020, 1, 32, 0, 0, 0, 0, 0},         {0, 1, 1, 0, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0, 0},
      {2020, 1, 1, 24, 0, 0, 0, 0},         {2020, 1, 1, 0, -1, 0, 0, 0}, {2020, 1, 1, 0, 0, 60, 0, 0},
      {2020, 1, 1, 0, 0, 0, 10'000'000, 0}, {2020, 1, 1, 0, 0, 0, -1, 0}, {2020, 1, 1, 0, 0, 0, 0, 841},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so an error logged by an earlier row can't count for this one.
    test::ConsoleCapture console;
    const DateTime value =
        DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction, c.offset);
    EXPECT_TRUE(value.EqualsExact(DateTime::MinValue()));
    EXPECT_TRUE(console.Has(LogType::Error)) << c.year << "-" << c.month << "-" << c.day;
  }
}

// Results beyond the calendar stop at its first or last tick instead of wrapping around.
TEST(DateTimeTest, ArithmeticStopsAtTheCalendarEnds) {
  test::ConsoleCapture console;
  EXPECT_TRUE(DateTime::MaxValue().AddSeconds(1).EqualsExact(DateTime::MaxValue()));
  EXPECT_TRUE(DateTime::MinValue().AddTicks(-1).EqualsExact(DateTime::MinValue()));
  // Adding the largest span to these ticks would overflow 64 bits, so the limit has to be applied
  // without forming the plain sum.
  EXPECT_EQ(DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, 480).Add(TimeSpan::MaxValue()).Ticks(),
            DateTime::MaxTicks);
  EXPECT_EQ(DateTime::FromTicks(-5, 60).Ticks(), 0);
  // An offset out of range is replaced by 0, not cut to the nearest limit.
  EXPECT_EQ(DateTime::FromTicks(100, 2000).OffsetMinutes(), 0);
  // One line for each of the five calls above. Adding another out-of-range call to this test means
  // raising the count.
  EXPECT_EQ(console.Lines().size(), 5u);
  EXPECT_TRUE(console.Has(LogType::Warning));
}
