/*
 * Implements a date-time held as ticks of local time since 0001-01-01 together with a UTC offset
 * in minutes and a flag for text that gave no offset. The factories check or clamp their input so
 * that the ticks stay within years 1 to 9999, and the other methods rely on that range. Calendar
 * fields are not stored: CivilDate and TimeOfDay work them out from the ticks on each call, using
 * std::chrono for the calendar. Parsing goes through the small Reader class, and WriteIso8601
 * produces the matching text form.
 */
#include "engine/time/DateTime.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, where std::chrono::sys_days counts from.
constexpr int64_t kUnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Needs ticks >= 0: integer division rounds toward zero, so a negative count would land on the
// wrong day. The day number is counted from 0001-01-01 and shifted to the 1970 base of sys_days.
chr::year_month_day CivilDate(int64_t ticks) {
  const auto dayNumber = ticks / TimeSpan::TicksPerDay;
  return chr::year_month_day{chr::sys_days{chr::days{dayNumber - kUnixEpochDay}}};
}

// The inverse of CivilDate for whole days: 0001-01-01 gives 0 and 1970-01-01 gives kUnixEpochDay.
int64_t DayNumber(const chr::year_month_day& date) {
  return chr::sys_days{date}.time_since_epoch().count() + kUnixEpochDay;
}

bool ValidOffset(int offsetMinutes) {
  return offsetMinutes >= -DateTime::MaxOffsetMinutes && offsetMinutes <= DateTime::MaxOffsetMinutes;
}

// Ranges are checked before building the chrono date, whose fields are narrower than int.
bool ValidFields(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  // ok() rejects days the month does not have, such as 30 February or 29 February outside a leap
  // year. A second of 60 is refused, so leap seconds cannot be expressed.
  return date.ok() && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// Reads the fixed-width fields of the text form from left to right.
class Reader {
 public:
  // Keeps a view and no copy, so the text must outlive the reader.
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  // Leaves the position alone when the character does not match, which lets a caller try one
  // character after another, as ReadOffset does with 'Z', '-' and '+'.
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Exactly `count` decimal digits.
  bool Number(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      // Digits read before a failure stay consumed; the callers give up at that point and do not
      // try again.
      if (!IsDigit()) return false;
      value = value * 10 + (text_[pos_++] - '0');
    }
    return true;
  }

  // One or more digits of a fraction of a second, as ticks; digits finer than a tick are dropped.
  bool Fraction(int64_t& ticks) {
    ticks = 0;
    int digits = 0;
    while (IsDigit()) {
      if (digits < 7) ticks = ticks * 10 + (text_[pos_] - '0');
      ++digits;
      ++pos_;
    }
    // Pads to seven digits: "5" is read as 5 and multiplied by ten six times, giving 5,000,000
    // ticks, or half a second. Digits after the seventh are consumed but not counted, so nothing
    // is rounded up.
    for (int i = digits; i < 7; ++i) ticks *= 10;
    return digits > 0;
  }

 private:
  // AtEnd is tested first, so no character past the end of the view is read.
  bool IsDigit() const { return !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The offset part after the seconds: nothing (unspecified), "Z" or "+hh:mm" / "-hh:mm".
bool ReadOffset(Reader& reader, int& offsetMinutes, bool& unspecified) {
  offsetMinutes = 0;
  unspecified = reader.AtEnd();
  if (unspecified || reader.Take('Z')) return true;
  // The sign is kept apart from the hours because "-00:30" has an hour part of 0 that could not
  // carry it; the result is -30. "+05:30" gives 330.
  int sign = 1;
  if (reader.Take('-')) {
    sign = -1;
  } else if (!reader.Take('+')) {
    return false;
  }
  int hours = 0;
  int minutes = 0;
  if (!reader.Number(2, hours) || !reader.Take(':') || !reader.Number(2, minutes) || minutes > 59)
    return false;
  offsetMinutes = sign * (hours * 60 + minutes);
  return ValidOffset(offsetMinutes);
}

}  // namespace

// The parts are local time at the given offset; the offset is recorded, not added to the ticks.
// One invalid part makes the whole result MinValue, with an error logged, rather than correcting
// that part.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int64_t ticksFraction, int offsetMinutes) {
  if (!ValidFields(year, month, day, hour, minute, second) || ticksFraction < 0 ||
      ticksFraction >= TimeSpan::TicksPerSecond || !ValidOffset(offsetMinutes)) {
    Console::LogError(
        fmt::format("DateTime: invalid date-time {}-{}-{} {}:{}:{} +{} ticks, offset {} min; using {}", year,
                    month, day, hour, minute, second, ticksFraction, offsetMinutes, MinValue().ToIso8601()));
    return MinValue();
  }
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  const int64_t ticks = DayNumber(date) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + ticksFraction;
  return DateTime(ticks, offsetMinutes, false);
}

// Unlike FromParts, this repairs its input: a bad offset becomes 0 and ticks out of range move to
// the nearest end, each with its own log entry.
DateTime DateTime::FromTicks(int64_t localTicks, int offsetMinutes) {
  if (!ValidOffset(offsetMinutes)) {
    Console::LogError(
        fmt::format("DateTime: UTC offset of {} minutes is out of range, using 0", offsetMinutes));
    offsetMinutes = 0;
  }
  if (localTicks < 0 || localTicks > MaxTicks) {
    Console::LogError(
        fmt::format("DateTime: {} ticks is outside 0001-01-01 .. 9999-12-31, clamping", localTicks));
    localTicks = localTicks < 0 ? 0 : MaxTicks;
  }
  return DateTime(localTicks, offsetMinutes, false);
}

// Adds the offset to get local ticks, so 12:00 UTC at offset 60 is stored as 13:00. Near the ends
// of the range the sum can fall outside it, and FromTicks then clamps.
DateTime DateTime::FromUtcTicks(int64_t utcTicks, int offsetMinutes) {
  if (!ValidOffset(offsetMinutes)) return FromTicks(utcTicks, offsetMinutes);  // logs, uses offset 0
  int64_t local = 0;
  if (__builtin_add_overflow(utcTicks, offsetMinutes * TimeSpan::TicksPerMinute, &local)) {
    // An overflow can only happen when both terms have the same sign, so the sign of utcTicks
    // tells which end was passed.
    local = utcTicks < 0 ? -1 : MaxTicks + 1;  // out of range either way; FromTicks clamps and logs
  }
  return FromTicks(local, offsetMinutes);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Reader reader(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!reader.Number(4, year) || !reader.Take('-') || !reader.Number(2, month) || !reader.Take('-') ||
      !reader.Number(2, day) || !reader.Take('T') || !reader.Number(2, hour) || !reader.Take(':') ||
      !reader.Number(2, minute) || !reader.Take(':') || !reader.Number(2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  // The fraction is optional, but a dot must be followed by at least one digit.
  if (reader.Take('.') && !reader.Fraction(fraction)) return std::nullopt;
  int offsetMinutes = 0;
  bool unspecified = false;
  // Text left over after the offset makes the parse fail.
  if (!ReadOffset(reader, offsetMinutes, unspecified) || !reader.AtEnd()) return std::nullopt;

  // Checked before FromParts so that bad text gives nullopt; FromParts would log an error and
  // return MinValue, which looks like a real date.
  if (!ValidFields(year, month, day, hour, minute, second)) return std::nullopt;
  const DateTime parsed = FromParts(year, month, day, hour, minute, second, fraction, offsetMinutes);
  // FromParts marks its result as having a known offset, so the value is rebuilt with the flag
  // found in the text.
  return DateTime(parsed.ticks_, parsed.offsetMinutes_, unspecified);
}

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day())); }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

int DateTime::DayOfWeek() const {
  // Counts from 0 for Sunday to 6 for Saturday; 1970-01-01, a Thursday, gives 4.
  return static_cast<int>(chr::weekday{chr::sys_days{CivilDate(ticks_)}}.c_encoding());
}

int DateTime::DayOfYear() const {
  const auto date = CivilDate(ticks_);
  const chr::year_month_day newYear{date.year(), chr::January, chr::day{1}};
  // The first of January is day 1, so 1 February gives 31 + 1 = 32.
  return static_cast<int>(DayNumber(date) - DayNumber(newYear)) + 1;
}

// Midnight of the same local day, with the offset and the unspecified flag kept.
DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, offsetMinutes_, unspecified_);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

// The same instant on another offset's clock. The result counts as having a known offset, even if
// this value did not.
DateTime DateTime::ToOffset(int offsetMinutes) const { return FromUtcTicks(UtcTicks(), offsetMinutes); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t result = 0;
  // ticks_ is never negative, so the addition itself can only overflow upward; going below zero is
  // caught by the second test.
  if (__builtin_add_overflow(ticks_, ticks, &result) || result < 0 || result > MaxTicks) {
    const bool forward = ticks > 0;
    Console::LogWarning(
        fmt::format("DateTime: {} + {} ticks leaves 0001-01-01 .. 9999-12-31, clamping", ToIso8601(), ticks));
    // The direction comes from the sign of the argument, since the result has no usable value
    // after an overflow.
    result = forward ? MaxTicks : 0;
  }
  return DateTime(result, offsetMinutes_, unspecified_);
}

std::string DateTime::ToIso8601() const {
  char buffer[MaxIso8601Length];
  return std::string(buffer, WriteIso8601(buffer));
}

// Returns the position after the last character and writes no terminating zero. The caller must
// provide the room: the longest form, with seven fraction digits and an offset, takes 33
// characters.
char* DateTime::WriteIso8601(char* out) const {
  // Fixed-width fields written digit by digit: a save writes a dozen dates, and going through
  // a formatting library for each was a large part of the cost of a save.
  const auto digits = [&out](unsigned value, int width) {
    // Fills from the right, since the last digit is the one that comes off first; leading places
    // become zeros, so 7 with width 2 gives "07".
    for (int i = width - 1; i >= 0; --i) {
      out[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    out += width;
  };
  const chr::year_month_day date = CivilDate(ticks_);
  const int64_t timeOfDay = ticks_ % TimeSpan::TicksPerDay;
  const auto seconds = static_cast<unsigned>(timeOfDay / TimeSpan::TicksPerSecond);
  digits(static_cast<unsigned>(static_cast<int>(date.year())), 4);
  *out++ = '-';
  digits(static_cast<unsigned>(date.month()), 2);
  *out++ = '-';
  digits(static_cast<unsigned>(date.day()), 2);
  *out++ = 'T';
  digits(seconds / 3600, 2);
  *out++ = ':';
  digits(seconds / 60 % 60, 2);
  *out++ = ':';
  digits(seconds % 60, 2);
  auto fraction = static_cast<unsigned>(timeOfDay % TimeSpan::TicksPerSecond);
  if (fraction != 0) {
    // Seven digits with the trailing zeros left out.
    int width = 7;
    // The width shrinks with each zero removed, which keeps leading zeros: 500,000 ticks lose five
    // zeros and leave 5 with width 2, written ".05". The loop ends because the fraction is not 0.
    while (fraction % 10 == 0) {
      fraction /= 10;
      --width;
    }
    *out++ = '.';
    digits(fraction, width);
  }
  // An unspecified offset is left out, so parsing the text again gives an unspecified value. A
  // known offset of 0 is written "+00:00", even if it was read from "Z".
  if (!unspecified_) {
    // The sign is written separately, so the division works on a positive number: -90 gives
    // "-01:30".
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    *out++ = offsetMinutes_ < 0 ? '-' : '+';
    digits(static_cast<unsigned>(magnitude / 60), 2);
    *out++ = ':';
    digits(static_cast<unsigned>(magnitude % 60), 2);
  }
  return out;
}

std::string DateTime::ToLongTimeString() const {
  return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second());
}

// Drops the fraction and the offset, and has a space where ParseIso8601 requires 'T', so use
// ToIso8601 for text that must be read back.
std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

}  // namespace engine
