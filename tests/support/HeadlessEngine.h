#pragma once
// A headless engine for tests: in-memory preferences, a virtual clock, seed 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Console.h"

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

// Collects console lines while alive.
class ConsoleLines {
 public:
  ConsoleLines() {
    previous_ =
        engine::Console::SetSink(engine::Console::Sink([this](engine::LogType type, std::string_view line) {
          lines_.push_back({type, std::string(line)});
        }));
  }
  ~ConsoleLines() { engine::Console::SetSink(previous_); }
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;

  bool Contains(std::string_view text) const {
    for (const auto& l : lines_)
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }
  struct Line {
    engine::LogType type;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
  engine::Console::Sink previous_;
};

}  // namespace test
