#pragma once
// Hooks the framework's per-frame and quit-time duties into the engine loop:
// the event bus's queued events are delivered once per frame on the main
// thread, and listeners still registered at quit are reported.

namespace engine {
class Engine;
}

class FrameworkServices {
 public:
  static void Attach(engine::Engine& engine);
  static void PumpEvents();
  static void CheckListenersAtQuit();
};
