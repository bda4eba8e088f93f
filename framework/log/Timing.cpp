/*
 * Measures elapsed game-clock time from two shared moments, dateTime for the start and previous
 * for the last stamp. Start() must run before the first Stamp(), as it gives both their origin.
 */
#include "framework/log/Timing.h"

#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework {

void Timing::Start() {
  dateTime = previous = engine::GameClock().Now();
  OVLog::WarnFormat("Start {0}, {1};", StampUnitName(stampUnit), dateTime.ToLongTimeString());
}

void Timing::Stamp(std::string_view text) {
  // One reading of the clock, so total and sub agree with each other.
  const engine::DateTime now = engine::GameClock().Now();
  OVLog::WarnFormat("{0} : total = {1}, sub = {2}; {3}", StampUnitName(stampUnit), Gap(dateTime, now),
                    Gap(previous, now), text);
  // Moved only after logging. With stamps 200 ms and 500 ms after the start, the second shows
  // total = 500, sub = 300.
  previous = now;
}

double Timing::GetGap(const engine::DateTime& moment) { return Gap(moment, engine::GameClock().Now()); }

double Timing::Gap(const engine::DateTime& from, const engine::DateTime& to) {
  const engine::TimeSpan span = to - from;
  switch (stampUnit) {
    case StampUnit::Ticks:
      return static_cast<double>(span.Ticks());
    case StampUnit::Seconds:
      return span.TotalSeconds();
    // Shares the final return, so a value outside the enum also gives milliseconds.
    case StampUnit::Milliseconds:
      break;
  }
  return span.TotalMilliseconds();
}

}  // namespace Orvane::Framework
