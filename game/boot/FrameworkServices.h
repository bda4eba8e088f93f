#pragma once
// Hooks the framework's per-frame duty into the engine loop (the event bus's
// queued events are delivered once per frame on the main thread) and reports,
// once every object has ended at the close of a run, the bus listeners that
// were never removed.

namespace engine {
class Engine;
}

class FrameworkServices {
 public:
  static void Attach(engine::Engine& engine);
  static void PumpEvents();
  static void CheckListenersAtQuit();
};
