#pragma once
// The 08:00 turn of the game day seen from an open daily popup or wheel: once
// the clock has passed the stored next-day moment, the game system's rollover
// runs at once (it resets the counters and tells the open popups), instead of
// waiting for the next popup close or return from pause.

class DailyRollover {
 public:
  // True when the day turned in this call.
  static bool CheckNow();
};
