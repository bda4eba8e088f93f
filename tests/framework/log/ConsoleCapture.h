#pragma once
// Test helper: collects what is written to the engine console while it lives
// and puts the previous console sink back when it goes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

namespace catmerge_test {

class ConsoleCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
  };

  ConsoleCapture()
      : previous_(engine::Console::SetSink([this](engine::LogType type, std::string_view text) {
          lines_.push_back({type, std::string(text)});
        })) {}
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // True when some line contains `part`.
  bool Contains(std::string_view part) const {
    for (const auto& line : lines_)
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  std::vector<Line> lines_;
  engine::Console::Sink previous_;
};

}  // namespace catmerge_test
