#pragma once
// Collects what the code under test writes to the engine console while it is alive, so a test can
// check that bad input was reported; restores the previous destination afterwards.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

class CapturedConsole {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
  };

  CapturedConsole() {
    previous_ =
        engine::Console::SetSink(engine::Console::Sink([this](engine::LogType type, std::string_view text) {
          lines_.push_back({type, std::string(text)});
        }));
  }
  ~CapturedConsole() { engine::Console::SetSink(std::move(previous_)); }
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }

  bool Has(engine::LogType type) const {
    for (const auto& line : lines_) {
      if (line.type == type) return true;
    }
    return false;
  }

 private:
  engine::Console::Sink previous_;
  std::vector<Line> lines_;
};
