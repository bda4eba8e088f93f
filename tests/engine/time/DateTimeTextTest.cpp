// The saved text of a date-time as the record writer produces it: digit by
// digit into a buffer. Checked against hand-written texts and, over a spread
// of moments across the whole calendar, against the same text built through
// the formatting library from the value's parts.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// The text from the parts, field by field through fmt.
std::string FormattedText(const DateTime& value) {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(),
                                 value.Day(), value.Hour(), value.Minute(), value.Second());
  const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.' + digits;
  }
  if (!value.IsUnspecified()) {
    const int offset = value.OffsetMinutes();
    const int magnitude = offset < 0 ? -offset : offset;
    text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return text;
}

// WriteIso8601 into a buffer with guard bytes after the room it may use.
std::string WrittenText(const DateTime& value) {
  constexpr char kGuard = '\x7f';
  char buffer[DateTime::MaxIso8601Length + 8];
  std::memset(buffer, kGuard, sizeof buffer);
  const char* end = value.WriteIso8601(buffer);
  const auto length = static_cast<std::size_t>(end - buffer);
  EXPECT_LE(length, DateTime::MaxIso8601Length);
  for (std::size_t i = DateTime::MaxIso8601Length; i < sizeof buffer; ++i)
    EXPECT_EQ(buffer[i], kGuard) << "wrote past the room at byte " << i;
  return std::string(buffer, length);
}

// An unspecified value (no offset in its text) at the given local ticks.
DateTime Unspecified(int64_t ticks) { return DateTime::MinValue().AddTicks(ticks); }

}  // namespace

TEST(DateTimeTextTest, WritesTheSavedFormForEdgeDatesFractionsAndOffsets) {
  struct Case {
    DateTime value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {DateTime::FromParts(999, 12, 31, 23, 59, 59, 9'999'999, -14 * 60),
       "0999-12-31T23:59:59.9999999-14:00"},
      {DateTime::FromParts(1, 1, 1, 0, 0, 0, 1, 0), "0001-01-01T00:00:00.0000001+00:00"},
      {DateTime::FromParts(476, 9, 4, 12, 0, 0, 0, 30), "0476-09-04T12:00:00+00:30"},
      {DateTime::FromParts(42, 3, 5, 6, 7, 8, 10, -1), "0042-03-05T06:07:08.000001-00:01"},
      {DateTime::FromParts(2020, 2, 29, 23, 59, 59, 9'999'999, -570), "2020-02-29T23:59:59.9999999-09:30"},
      {DateTime::FromParts(2021, 12, 31, 0, 0, 0, 1'234'500, 345), "2021-12-31T00:00:00.12345+05:45"},
      {DateTime::FromParts(1969, 7, 20, 20, 17, 40, 1'000'000, -210), "1969-07-20T20:17:40.1-03:30"},
      {DateTime::FromParts(2000, 1, 1, 0, 0, 0, 5, 14 * 60), "2000-01-01T00:00:00.0000005+14:00"},
      {DateTime::FromParts(2024, 6, 1, 9, 5, 3, 0, -59), "2024-06-01T09:05:03-00:59"},
      {DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9'999'999, 14 * 60),
       "9999-12-31T23:59:59.9999999+14:00"},
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
      {*DateTime::ParseIso8601("0500-06-15T01:02:03.04"), "0500-06-15T01:02:03.04"},
      {*DateTime::ParseIso8601("2020-05-01T10:20:30Z"), "2020-05-01T10:20:30+00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrittenText(c.value), c.text);
    EXPECT_EQ(c.value.ToIso8601(), c.text);
    EXPECT_EQ(FormattedText(c.value), c.text);
  }
  // The longest text fills the room exactly.
  EXPECT_EQ(WrittenText(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9'999'999, -14 * 60)).size(),
            DateTime::MaxIso8601Length);
}

TEST(DateTimeTextTest, MatchesTheFormattedPartsAcrossTheCalendar) {
  std::mt19937_64 random(20200501);
  std::uniform_int_distribution<int64_t> ticks(0, DateTime::MaxTicks);
  std::uniform_int_distribution<int> offset(-DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
  // Whole seconds and whole minutes too, where the fraction or more is left out.
  std::uniform_int_distribution<int> rounding(0, 2);
  for (int i = 0; i < 20000; ++i) {
    int64_t local = ticks(random);
    const int round = rounding(random);
    if (round == 1) local -= local % TimeSpan::TicksPerSecond;
    if (round == 2) local -= local % (TimeSpan::TicksPerSecond / 1000);
    const DateTime value = i % 4 == 0 ? Unspecified(local) : DateTime::FromTicks(local, offset(random));
    ASSERT_EQ(WrittenText(value), FormattedText(value)) << local;
    ASSERT_EQ(DateTime::ParseIso8601(value.ToIso8601())->Ticks(), local);
  }
}
