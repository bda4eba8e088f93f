/*
 * Reads the system clock once and uses that single reading for both the tick count and the
 * time-zone lookup, so the offset belongs to the instant it is paired with.
 */
#include "engine/time/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Console.h"

namespace engine {

DateTime SystemClock::Now() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto now = std::chrono::system_clock::now();
  const int64_t utcTicks =
      std::chrono::floor<Ticks>(now.time_since_epoch()).count() + DateTime::UnixEpochTicks;

  // The offset comes from the C library's time-zone rules for this very instant.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  int offsetMinutes = 0;
  if (localtime_r(&seconds, &local) != nullptr) {
    // tm_gmtoff counts seconds east of UTC, so 28800 gives 480 minutes; any part below a minute is
    // dropped.
    offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  } else {
    Console::LogWarning("SystemClock: local time zone unavailable, using UTC");
  }
  return DateTime::FromUtcTicks(utcTicks, offsetMinutes);
}

}  // namespace engine
