#pragma once
// Hooks the framework's per-frame duty into the engine loop (the event bus's
// queued events are delivered once per frame on the main thread) and reports,
// once every object has ended at the close of a run, the bus listeners that
// were never removed. The log file is flushed about once a second.

#include <chrono>

namespace engine {
class Engine;
}

class FrameworkServices {
 public:
  static void Attach(engine::Engine& engine);
  static void PumpEvents();
  static void CheckListenersAtQuit();
  // Writes buffered log lines to disk when a second has passed since the last time.
  static void FlushLog();

 private:
  static inline std::chrono::steady_clock::time_point lastLogFlush_{};
};
