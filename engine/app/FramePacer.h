#pragma once
// Keeps a run without a window to the target frame rate. A headless run
// normally goes as fast as it can on its virtual clock; with pacing switched
// on it waits before each frame until one frame period has passed since the
// previous frame was due, so a game talking to real servers (whose time-outs
// run on the wall clock) sees the same pace as in a window. A run that falls
// more than a frame behind starts counting again from now instead of rushing
// frames to catch up.
//
// The clock and the wait are replaceable, so the arithmetic can be checked
// without waiting. Main thread only.

#include <cstdint>

#include "engine/core/Delegate.h"

namespace engine {

class FramePacer {
 public:
  // Monotonic nanoseconds, and a wait of that many nanoseconds.
  using Clock = Delegate<std::uint64_t()>;
  using Sleeper = Delegate<void(std::uint64_t)>;

  // The steady clock and a thread sleep.
  FramePacer();
  FramePacer(Clock now, Sleeper sleep);

  // The pacer of headless runs (Engine::Run and the automation driver); off until switched on.
  static FramePacer& Headless();

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  // Waits until the next frame at `framesPerSecond` is due; returns the nanoseconds waited
  // (0 when off, on the first frame, or when the run is late). A rate of 0 or less waits nothing.
  std::uint64_t Pace(int framesPerSecond);
  // Forgets the previous frame: the next Pace counts from then.
  void Restart() { nextDue_ = 0; }

 private:
  Clock now_;
  Sleeper sleep_;
  bool enabled_ = false;
  std::uint64_t nextDue_ = 0;
};

}  // namespace engine
