#pragma once
// Whether the display may dim and sleep while the game runs. A phone binding
// keeps its screen on through the platform; on the desktop the window's
// screen saver is held off while a window is open. The choice is kept, so a
// window opened later (or a test) can read it. Main thread only.

namespace engine {

class ScreenSleep {
 public:
  ScreenSleep() = delete;

  // True: the screen never dims or sleeps; false: the system's own timeout applies.
  static void SetNeverSleep(bool neverSleep);
  static bool NeverSleep() { return neverSleep_; }

 private:
  static inline bool neverSleep_ = false;
};

}  // namespace engine
