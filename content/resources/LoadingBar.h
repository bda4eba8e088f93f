#pragma once
// The loading bar's progress while the game loads. The start-up steps, the
// resource station, the preloading and the platform tower each advance it by
// a fixed increment when a piece of loading is done; the pieces of one start
// add up to 1. The login overlay that draws the bar listens to Moved() and
// animates its slider by each increment over the given duration; until it
// exists nothing listens and only the sum is kept.
//
// Progress is the plain sum of the increments, not clamped, so that a start
// whose pieces do not add up to 1 shows in tests instead of hiding behind a
// full bar. Main thread only.

#include "engine/core/Delegate.h"

class LoadingBar {
 public:
  // Advances the bar by `increment`, to be animated over `duration` seconds.
  static void Slider(float increment, float duration);
  // The sum of every increment since the last Reset.
  static double Progress() { return progress; }
  // Back to an empty bar (a new start, or a test).
  static void Reset() { progress = 0; }

  // Called with (increment, duration) each time the bar moves.
  static engine::Event<void(float, float)>& Moved() { return moved; }

 private:
  static inline double progress = 0;
  static inline engine::Event<void(float, float)> moved;
};
