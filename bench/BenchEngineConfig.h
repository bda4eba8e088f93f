#pragma once
// The engine set-up every benchmark runs under: headless, preferences in memory (no disk in the
// measurement) and a fixed seed, so runs repeat the same work.

#include "engine/app/Engine.h"

namespace bench {

inline engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig config;
  config.headless = true;
  config.memoryPreferences = true;
  config.seed = 1;
  return config;
}

}  // namespace bench
