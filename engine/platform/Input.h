#pragma once
// Keyboard state of the current frame, fed by the window (or by tests and the
// automation driver in headless runs). Only the keys the game reacts to are
// named; the back key of a phone arrives as Escape.

#include <array>
#include <cstddef>

namespace engine {

enum class KeyCode { Escape, Return, Space, F12, Count };

class Input {
 public:
  static bool GetKeyDown(KeyCode key) { return down_[Index(key)]; }
  static bool GetKey(KeyCode key) { return held_[Index(key)]; }
  static bool GetKeyUp(KeyCode key) { return up_[Index(key)]; }

  // Event feed, applied to the frame that is about to run.
  static void PressKey(KeyCode key) {
    if (!held_[Index(key)]) down_[Index(key)] = true;
    held_[Index(key)] = true;
  }
  static void ReleaseKey(KeyCode key) {
    if (held_[Index(key)]) up_[Index(key)] = true;
    held_[Index(key)] = false;
  }
  // Clears the one-frame flags; the engine calls it at the end of each frame.
  static void EndFrame() {
    down_.fill(false);
    up_.fill(false);
  }
  static void Reset() {
    EndFrame();
    held_.fill(false);
  }

 private:
  static constexpr std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static inline std::array<bool, kKeys> down_{};
  static inline std::array<bool, kKeys> held_{};
  static inline std::array<bool, kKeys> up_{};
};

}  // namespace engine
