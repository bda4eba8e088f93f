/*
 * Turns floating-point lengths into ticks, adds and subtracts spans with clamping, and formats
 * them as text. The conversions share one helper that rounds and checks the range before casting
 * to int64; the binary operators share another that picks the end to clamp to. Negation and
 * Duration() go through binary minus, so they clamp too.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

// Scales a value in some unit to ticks, rounding to the nearest tick.
TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* unit) {
  if (std::isnan(value)) {
    Console::LogError(fmt::format("TimeSpan: {} is not a number, using zero", unit));
    return TimeSpan::Zero();
  }
  const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 is exactly representable; anything at or beyond it does not fit in int64.
  constexpr double kLimit = 9223372036854775808.0;
  // Infinity survives the rounding and is caught here. The low end is compared strictly because
  // -2^63 itself fits; casting a double outside the range would be undefined behaviour.
  if (ticks >= kLimit || ticks < -kLimit) {
    Console::LogError(fmt::format("TimeSpan: {} {} is out of range, clamping", value, unit));
    return ticks > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
  }
  return TimeSpan(static_cast<int64_t>(ticks));
}

// When overflowed is set, result holds a wrapped value and is ignored; towardsMax alone picks the
// end.
TimeSpan Saturate(bool overflowed, int64_t result, bool towardsMax) {
  if (!overflowed) return TimeSpan(result);
  Console::LogError("TimeSpan: arithmetic overflow, clamping");
  return towardsMax ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, TicksPerMillisecond, "milliseconds");
}
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond, "seconds"); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute, "minutes"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour, "hours"); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay, "days"); }

// MinValue has no positive counterpart in int64, so its duration is clamped to MaxValue with a log
// line.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so MinValue has a positive counterpart.
  const bool negative = ticks_ < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = magnitude / TicksPerDay;
  const uint64_t hours = magnitude / TicksPerHour % 24;
  const uint64_t minutes = magnitude / TicksPerMinute % 60;
  const uint64_t seconds = magnitude / TicksPerSecond % 60;
  const uint64_t fraction = magnitude % TicksPerSecond;
  std::string text = negative ? "-" : "";
  if (days != 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  // Seven digits keep the leading zeros: one millisecond is 10,000 ticks and prints as ".0010000".
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  return text;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  int64_t result = 0;
  const bool overflowed = __builtin_add_overflow(a.ticks_, b.ticks_, &result);
  // A sum overflows only when both operands have the same sign, so the sign of b tells the
  // direction.
  return Saturate(overflowed, result, b.ticks_ > 0);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t result = 0;
  const bool overflowed = __builtin_sub_overflow(a.ticks_, b.ticks_, &result);
  // A difference passes the upper end only when b is negative, the lower end only when b is
  // positive.
  return Saturate(overflowed, result, b.ticks_ < 0);
}

TimeSpan operator-(TimeSpan a) { return TimeSpan() - a; }

}  // namespace engine
