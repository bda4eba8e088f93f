#pragma once
// A length of time counted in 100-nanosecond ticks, the unit DateTime uses. Whole-unit accessors
// (Days(), Hours(), ...) give the components of the span the way a clock face would show them;
// Total*() give the whole span in one unit. Conversions from floating-point values round to the
// nearest tick; a value that is not a number gives a zero span and one that does not fit is clamped,
// both with a log line, so a bad frame time or config value cannot poison the arithmetic.

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return ticks_; }

  // Components; on a negative span every component is zero or negative.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // The absolute length of the span.
  TimeSpan Duration() const;

  // "[-][d.]hh:mm:ss[.fffffff]", the constant format .NET writes for a TimeSpan.
  std::string ToString() const;

  // Sums and differences that would not fit are clamped to MinValue/MaxValue with a log line.
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
