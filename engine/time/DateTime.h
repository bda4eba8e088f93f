#pragma once
// A moment as the player's wall clock showed it: the local date and time at 100-nanosecond
// resolution (ticks counted from 0001-01-01T00:00:00 in the proleptic Gregorian calendar, the same
// count .NET uses) together with the UTC offset it was taken at. Saved records hold moments in the
// local-plus-offset text form "2020-05-01T10:20:30.1234567+08:00", so the value keeps both parts
// and writes back what it read.
//
// Comparisons and subtraction work on the UTC instant, as .NET's DateTimeOffset does: 10:00+08:00
// and 03:00+01:00 are the same moment, compare equal and are zero apart, even though their texts
// differ. EqualsExact() also compares the wall clock, the offset and the unspecified flag.
//
// The never-set value (MinValue, also the default) is "unspecified": it counts as offset 0 and its
// text has no offset ("0001-01-01T00:00:00"). A text read without an offset is unspecified too, and
// arithmetic keeps the flag, so such a value writes back without an offset. FromParts and the
// clocks always give a value with an offset, even when the offset is zero ("+00:00").
//
// Values stay within 0001-01-01T00:00:00 .. 9999-12-31T23:59:59.9999999 local time; arithmetic
// that would leave the range is clamped to its end with a log line.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class DateTime {
 public:
  // Local ticks of 9999-12-31T23:59:59.9999999.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01T00:00:00, where std::chrono::system_clock counts from.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
  // The widest offsets in use anywhere: -14:00 .. +14:00.
  static constexpr int MaxOffsetMinutes = 14 * 60;

  // The never-set value: 0001-01-01T00:00:00, unspecified.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  // 9999-12-31T23:59:59.9999999, unspecified.
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks, 0, true); }

  // A wall-clock moment taken at the given offset. ticksFraction is the part of the second in
  // ticks (0 .. 9'999'999). An impossible date or time gives MinValue with a log line.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int64_t ticksFraction = 0, int offsetMinutes = 0);
  // From local ticks, or from the UTC instant shown at an offset. Out-of-range input is clamped
  // (ticks) or replaced by zero (offset) with a log line.
  static DateTime FromTicks(int64_t localTicks, int offsetMinutes = 0);
  static DateTime FromUtcTicks(int64_t utcTicks, int offsetMinutes = 0);

  // Reads "yyyy-MM-ddTHH:mm:ss[.f...][Z|+hh:mm|-hh:mm]". The fraction takes 1 or more digits;
  // digits past the seventh (finer than a tick) are dropped, as .NET's JSON reader does. Without an
  // offset the value is unspecified; "Z" is offset 0. Anything else gives nullopt, so the caller,
  // which knows what field it was reading, can report it.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  // 1 .. 366.
  int DayOfYear() const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int OffsetMinutes() const { return offsetMinutes_; }
  constexpr TimeSpan Offset() const { return TimeSpan(offsetMinutes_ * TimeSpan::TicksPerMinute); }
  // The instant: local ticks minus the offset. May fall slightly outside the local range near its
  // ends (e.g. 0001-01-01T00:00:00+08:00).
  constexpr int64_t UtcTicks() const { return ticks_ - offsetMinutes_ * TimeSpan::TicksPerMinute; }
  constexpr bool IsUnspecified() const { return unspecified_; }

  // Midnight of the same local day, same offset.
  DateTime Date() const;
  // Time since local midnight.
  TimeSpan TimeOfDay() const;
  // The same instant as seen at another offset.
  DateTime ToOffset(int offsetMinutes) const;

  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan::FromMilliseconds(milliseconds));
  }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  // The longest text ToIso8601 gives: "9999-12-31T23:59:59.9999999+14:00".
  static constexpr std::size_t MaxIso8601Length = 33;
  // The text saved records hold, see the class comment.
  std::string ToIso8601() const;
  // The same text written to `out`, which has room for MaxIso8601Length chars; returns its end.
  // The record writer puts every date of a save through this, so it builds no string of its own.
  char* WriteIso8601(char* out) const;
  // "HH:mm:ss", for log lines.
  std::string ToLongTimeString() const;
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;

  // Same wall clock, same offset and same unspecified flag.
  bool EqualsExact(const DateTime& other) const {
    return ticks_ == other.ticks_ && offsetMinutes_ == other.offsetMinutes_ &&
           unspecified_ == other.unspecified_;
  }

  friend constexpr bool operator==(const DateTime& a, const DateTime& b) {
    return a.UtcTicks() == b.UtcTicks();
  }
  friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.UtcTicks() <=> b.UtcTicks();
  }

  // Time between two instants (offsets taken into account).
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan(a.UtcTicks() - b.UtcTicks());
  }
  friend DateTime operator+(const DateTime& a, TimeSpan span) { return a.Add(span); }
  friend DateTime operator-(const DateTime& a, TimeSpan span) { return a.Add(-span); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

 private:
  constexpr DateTime(int64_t ticks, int offsetMinutes, bool unspecified)
      : ticks_(ticks), offsetMinutes_(offsetMinutes), unspecified_(unspecified) {}

  int64_t ticks_ = 0;
  int offsetMinutes_ = 0;
  bool unspecified_ = true;
};

}  // namespace engine
