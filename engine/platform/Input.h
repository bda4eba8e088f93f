#pragma once
// Keyboard and pointer state of the current frame, fed by the window (or by
// tests and the automation driver in headless runs). Only the keys the game
// reacts to are named; the back key of a phone arrives as Escape. The pointer
// is the mouse on the desktop (its left button) and the one touch a phone
// game follows; its position is in window pixels, origin at the top left,
// y growing downwards, in the window's logical size (540 x 960 by default).

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { Escape, Return, Space, F12, Count };

class Input {
 public:
  static bool GetKeyDown(KeyCode key) { return down_[Index(key)]; }
  static bool GetKey(KeyCode key) { return held_[Index(key)]; }
  static bool GetKeyUp(KeyCode key) { return up_[Index(key)]; }

  // Pointer: went down this frame, is down, came up this frame. A press and a
  // release between two frames show both edges in the same frame.
  static bool GetPointerDown() { return pointerDown_; }
  static bool GetPointer() { return pointerHeld_; }
  static bool GetPointerUp() { return pointerUp_; }
  static Vector2 pointerPosition() { return pointerPosition_; }

  // Event feed, applied to the frame that is about to run.
  static void PressKey(KeyCode key) {
    if (!held_[Index(key)]) down_[Index(key)] = true;
    held_[Index(key)] = true;
  }
  static void ReleaseKey(KeyCode key) {
    if (held_[Index(key)]) up_[Index(key)] = true;
    held_[Index(key)] = false;
  }
  static void PressPointer(Vector2 position) {
    pointerPosition_ = position;
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
  }
  static void MovePointer(Vector2 position) { pointerPosition_ = position; }
  static void ReleasePointer(Vector2 position) {
    pointerPosition_ = position;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
  }

  // Clears the one-frame flags; the engine calls it at the end of each frame.
  static void EndFrame() {
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = false;
    pointerUp_ = false;
  }
  static void Reset() {
    EndFrame();
    held_.fill(false);
    pointerHeld_ = false;
    pointerPosition_ = {};
  }

 private:
  static constexpr std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static inline std::array<bool, kKeys> down_{};
  static inline std::array<bool, kKeys> held_{};
  static inline std::array<bool, kKeys> up_{};
  static inline bool pointerDown_ = false;
  static inline bool pointerHeld_ = false;
  static inline bool pointerUp_ = false;
  static inline Vector2 pointerPosition_{};
};

}  // namespace engine
