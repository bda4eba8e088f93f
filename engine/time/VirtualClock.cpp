#include "engine/time/VirtualClock.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

void VirtualClock::Advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Console::LogWarning(fmt::format("VirtualClock: ignoring frame time of {} seconds", seconds));
    return;
  }
  const double ticks = pendingTicks_ + seconds * static_cast<double>(TimeSpan::TicksPerSecond);
  // A frame time such as 1/45 s is not a whole number of ticks in binary; the
  // small tolerance keeps N frames of 1/N s landing on the whole second.
  const double whole = std::floor(ticks + 1e-6);
  pendingTicks_ = ticks - whole;
  // 2^63 ticks is far past the calendar's end; AddTicks clamps and logs from there.
  constexpr double kTickLimit = 9223372036854775808.0;
  now_ += whole >= kTickLimit ? TimeSpan::MaxValue() : TimeSpan::FromTicks(static_cast<int64_t>(whole));
}

void VirtualClock::JumpTo(DateTime moment) {
  // Moving by the instant difference keeps the clock's own offset.
  now_ += moment - now_;
  pendingTicks_ = 0.0;
}

void VirtualClock::JumpForward(TimeSpan span) {
  if (span < TimeSpan::Zero()) {
    Console::LogWarning(fmt::format("VirtualClock: ignoring backward jump of {}", span.ToString()));
    return;
  }
  now_ += span;
}

}  // namespace engine
