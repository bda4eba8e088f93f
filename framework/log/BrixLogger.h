#pragma once
// BrixLogger: the game's file logger. Init() numbers the launch from the
// stored preferences ("LogName" from 100 up, "LogTimes" from 0 up), makes the
// numbers global logging properties, configures logging from the built-in
// resource Config/LogConfig.xml (format in LogConfigurator.h) and takes the
// logger "Editor" when running in the editor, else "Release". With the
// shipped configuration every launch writes its own <data>/Logs/Log-<n>.log.
//
// Lines flush to disk at once from warning level up (so the errors just
// before a crash are kept); lower levels are buffered until Flush(), which
// the game calls about once a second and at every save. Line times come from
// the game clock. A missing or unusable configuration is reported on the
// engine console and leaves every operation doing nothing.
// Safe to call from any thread once Init() has returned.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "framework/log/IBrixLogger.h"

namespace spdlog {
class logger;
}

namespace Orvane::Framework {

class BrixLogger final : public IBrixLogger {
 public:
  // The built-in resource holding the logging configuration.
  static constexpr std::string_view kConfigResource = "Config/LogConfig.xml";

  explicit BrixLogger(bool runningInEditor = false) : runningInEditor_(runningInEditor) {}
  ~BrixLogger() override;

  // Takes effect at the next Init().
  void SetRunningInEditor(bool runningInEditor) { runningInEditor_ = runningInEditor; }
  bool RunningInEditor() const { return runningInEditor_; }
  // Whether Init() found a logger to write to.
  bool HasOutput() const { return log != nullptr; }
  void Flush() override;

  // The numbers of the last Init(): the log name (Log-<n>) and the launch counter.
  static int GetLogName() { return logName; }
  static int GetLogTimes() { return logTimes; }

  void Init() override;

  void Debug(std::string_view message) override;
  void Debug(std::string_view message, const std::exception& error) override;
  void DebugFormat(std::string_view formatted) override;
  void Info(std::string_view message) override;
  void Info(std::string_view message, const std::exception& error) override;
  void InfoFormat(std::string_view formatted) override;
  void Warn(std::string_view message) override;
  void Warn(std::string_view message, const std::exception& error) override;
  void WarnFormat(std::string_view formatted) override;
  void Error(std::string_view message) override;
  void Error(std::string_view message, const std::exception& error) override;
  void ErrorFormat(std::string_view formatted) override;

 private:
  void Write(int level, std::string_view message) const;
  void Write(int level, std::string_view message, const std::exception& error) const;

  std::shared_ptr<spdlog::logger> log;
  bool runningInEditor_;

  static inline int logName = 0;
  static inline int logTimes = 0;
};

}  // namespace Orvane::Framework
