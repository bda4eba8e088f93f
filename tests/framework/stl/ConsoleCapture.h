#pragma once
// Test helper: collects every console line written while it lives, and puts
// the previous console sink back when it goes. Log lines reach the console
// only while no file logger is installed, so it removes any left installed.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "framework/log/OVLog.h"

namespace catmerge::test {

class ConsoleCapture {
 public:
  ConsoleCapture() {
    Orvane::Framework::OVLog::Uninstall();
    previous_ = engine::Console::SetSink(
        [this](engine::LogType, std::string_view line) { lines_.emplace_back(line); });
  }
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Has(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
  }
  void Reset() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  engine::Console::Sink previous_;
};

}  // namespace catmerge::test
