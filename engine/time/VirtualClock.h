#pragma once
// A clock that only moves when told to. The engine advances it once per frame by the unscaled frame
// time, so a headless run sees time pass at frame speed; tests jump it to reach a given moment.
// It always shows time at the offset of its start moment (a jump to a moment taken elsewhere lands
// on the same instant, shown at the clock's offset).

#include "engine/time/IClock.h"

namespace engine {

class VirtualClock final : public IClock {
 public:
  explicit VirtualClock(DateTime start) : now_(start) {}

  DateTime Now() const override { return now_; }

  // Moves forward by a frame time. Parts of a tick are carried to the next call, so many short
  // frames add up to the exact total. Negative or non-finite times are ignored with a log line.
  void Advance(double seconds);
  // Jumps to any instant, backwards included.
  void JumpTo(DateTime moment);
  // Jumps forward; a negative span is ignored with a log line.
  void JumpForward(TimeSpan span);

 private:
  DateTime now_;
  double pendingTicks_ = 0.0;
};

}  // namespace engine
