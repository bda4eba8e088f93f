#pragma once
// Test helper: collects every line written to the engine console while it
// lives, with its kind, and puts the previous console destination back when
// it goes. Tests use it to check that bad input was reported (and how), or
// that nothing was. It sees only what reaches the console: a test of code
// that logs through the framework's logger uninstalls any file logger left
// installed first, since log lines reach the console only without one.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

namespace test {

class ConsoleCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
  };

  ConsoleCapture()
      : previous_(engine::Console::SetSink(
            engine::Console::Sink([this](engine::LogType type, std::string_view text) {
              lines_.push_back({type, std::string(text)});
            }))) {}
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // The lines' texts alone, in order, for comparing the whole output at once.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
  }
  void Clear() { lines_.clear(); }

  // True when some line is of that kind.
  bool Has(engine::LogType type) const {
    return std::any_of(lines_.begin(), lines_.end(), [type](const Line& line) { return line.type == type; });
  }
  // True when some line is exactly `text`.
  bool HasLine(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [text](const Line& line) { return line.text == text; });
  }
  // How many lines are of that kind.
  std::size_t Count(engine::LogType type) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [type](const Line& line) { return line.type == type; }));
  }
  // True when one line contains every given fragment.
  bool HasLineWith(std::initializer_list<std::string_view> fragments) const {
    return std::any_of(lines_.begin(), lines_.end(), [fragments](const Line& line) {
      return std::all_of(fragments.begin(), fragments.end(), [&line](std::string_view part) {
        return line.text.find(part) != std::string::npos;
      });
    });
  }
  // True when some line contains `part`.
  bool Contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [part](const Line& line) { return line.text.find(part) != std::string::npos; });
  }

 private:
  std::vector<Line> lines_;
  engine::Console::Sink previous_;
};

}  // namespace test
