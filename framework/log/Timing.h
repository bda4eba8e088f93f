#pragma once
// Timing: a stopwatch for finding slow steps. Start() marks a moment; each
// Stamp(text) logs, at warning level so it shows in release logs too, the time
// since the start and since the previous stamp. Times are read from the game
// clock and given in stampUnit: whole ticks (100 ns), milliseconds or seconds.
// Main thread only.

#include <string_view>

#include "engine/time/DateTime.h"
#include "framework/log/StampUnit.h"

namespace Orvane::Framework {

class Timing {
 public:
  Timing() = delete;

  static inline StampUnit stampUnit = StampUnit::Milliseconds;

  // Starts over: the start and the previous stamp become now. Logs "Start <unit>, HH:mm:ss;".
  static void Start();
  // Logs "<unit> : total = <since start>, sub = <since previous stamp>; <text>".
  static void Stamp(std::string_view text);

  // Time since the start.
  static double Total() { return GetGap(dateTime); }
  // Time since the previous stamp (or the start).
  static double Sub() { return GetGap(previous); }
  // Time from moment to now in stampUnit (negative for a moment still to come).
  static double GetGap(const engine::DateTime& moment);

 private:
  static double Gap(const engine::DateTime& from, const engine::DateTime& to);

  static inline engine::DateTime dateTime;
  static inline engine::DateTime previous;
};

}  // namespace Orvane::Framework
