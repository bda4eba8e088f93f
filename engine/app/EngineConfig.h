#pragma once
// How an engine run is set up: windowed or headless, how many frames, the
// random seed, the virtual clock's start, and the app's folders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace engine {

struct EngineConfig {
  bool headless = false;
  // Stop after this many frames; none means run until quit.
  std::optional<std::int64_t> frameLimit;
  // Seed of the random source; none means a fresh seed (always set in headless runs).
  std::optional<std::uint64_t> seed;
  // Start of the virtual clock; headless runs always use a virtual clock.
  std::optional<DateTime> clockStart;
  std::filesystem::path dataDir;     // persistent data folder
  std::filesystem::path contentDir;  // folder holding APKAssets/ and Resources/
  // Keep preferences in memory only (tests, benchmarks).
  bool memoryPreferences = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::string title = "catmerge";
};

}  // namespace engine
