#pragma once
// Test helper: drives the pointer one frame at a time in window pixels
// (origin top-left, y down). The fixture that mixes it in says what one frame
// runs after the pointer was fed (only the event system, or the engine's
// starts, pointer events and updates).

#include <functional>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace test {

class PointerFrames {
 public:
  virtual ~PointerFrames() = default;

  void Press(engine::Vector2 window) {
    Frame([&] { engine::Input::PressPointer(window); });
  }
  void Move(engine::Vector2 window) {
    Frame([&] { engine::Input::MovePointer(window); });
  }
  void Release(engine::Vector2 window) {
    Frame([&] { engine::Input::ReleasePointer(window); });
  }
  // Down and up within one frame.
  void Tap(engine::Vector2 window) {
    Frame([&] {
      engine::Input::PressPointer(window);
      engine::Input::ReleasePointer(window);
    });
  }
  // A frame in which the pointer does nothing.
  void Idle() {
    Frame([] {});
  }

  // Feeds the pointer, runs one frame and ends the input frame.
  virtual void Frame(const std::function<void()>& feed) = 0;
};

}  // namespace test
