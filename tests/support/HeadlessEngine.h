#pragma once
// A headless engine for tests: in-memory preferences, a virtual clock, seed 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "support/ConsoleCapture.h"

namespace test {

inline engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig config;
  config.headless = true;
  config.memoryPreferences = true;
  config.seed = 1;
  config.clockStart = engine::DateTime::FromParts(2026, 12, 23, 9, 0, 0, 0, 8 * 60);
  return config;
}

inline void RunFrames(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame();
}

// Collects console lines while alive: the console capture under the name engine and service tests use.
class ConsoleLines : public ConsoleCapture {
 public:
  const std::vector<Line>& lines() const { return Lines(); }
};

}  // namespace test
