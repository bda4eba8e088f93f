#pragma once
// A file logger stand-in for tests: installed with OVLog::Init, it keeps every
// line with its level so a test can check what was logged and how loudly.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/IBrixLogger.h"

namespace test {

enum class LogLevel { Debug, Info, Warn, Error };

struct LoggedLine {
  LogLevel level;
  std::string text;
};

class RecordingLogger : public Orvane::Framework::IBrixLogger {
 public:
  std::vector<LoggedLine> lines;

  void Init() override {}
  void Debug(std::string_view m) override { lines.push_back({LogLevel::Debug, std::string(m)}); }
  void Debug(std::string_view m, const std::exception&) override { Debug(m); }
  void DebugFormat(std::string_view t) override { Debug(t); }
  void Info(std::string_view m) override { lines.push_back({LogLevel::Info, std::string(m)}); }
  void Info(std::string_view m, const std::exception&) override { Info(m); }
  void InfoFormat(std::string_view t) override { Info(t); }
  void Warn(std::string_view m) override { lines.push_back({LogLevel::Warn, std::string(m)}); }
  void Warn(std::string_view m, const std::exception&) override { Warn(m); }
  void WarnFormat(std::string_view t) override { Warn(t); }
  void Error(std::string_view m) override { lines.push_back({LogLevel::Error, std::string(m)}); }
  void Error(std::string_view m, const std::exception&) override { Error(m); }
  void ErrorFormat(std::string_view t) override { Error(t); }
};

}  // namespace test
