#include "framework/log/BrixLogger.h"

#include <chrono>
#include <cstdint>
#include <string>

#include <fmt/core.h>
#include <spdlog/logger.h>

#include "engine/core/Console.h"
#include "engine/platform/AppPaths.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/GameClock.h"
#include "framework/log/LogConfigurator.h"
#include "framework/log/LogRetention.h"

namespace Orvane::Framework {

namespace {

constexpr int kFirstLogName = 100;

// The counter after `value`, wrapping past the largest int instead of overflowing.
int Next(int value) { return static_cast<int>(static_cast<uint32_t>(value) + 1u); }

// The game clock's local wall time as a library time point. The library is set
// to show time points as UTC, so the line shows exactly the wall time.
spdlog::log_clock::time_point GameNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  // Keeps the conversion to the library's nanoseconds from overflowing (about +-292 years).
  constexpr int64_t kLimit = INT64_MAX / 100;
  int64_t sinceEpoch = engine::GameClock().Now().Ticks() - engine::DateTime::UnixEpochTicks;
  sinceEpoch = sinceEpoch > kLimit ? kLimit : sinceEpoch < -kLimit ? -kLimit : sinceEpoch;
  return spdlog::log_clock::time_point(
      std::chrono::duration_cast<spdlog::log_clock::duration>(Ticks(sinceEpoch)));
}

}  // namespace

BrixLogger::~BrixLogger() = default;

void BrixLogger::Init() {
  log.reset();
  const auto text = engine::AppPaths::ReadResourceText(std::string(kConfigResource));
  if (!text) {
    // Our own logger is not up, so this goes straight to the console.
    engine::Console::LogError(fmt::format("BrixLogger: no logging configuration at {}; file logging is off",
                                          (engine::AppPaths::ResourcesPath() / kConfigResource).string()));
    return;
  }

  auto& prefs = engine::Preferences();
  logName = prefs.GetInt("LogName", kFirstLogName);
  LogConfigurator::SetGlobalProperty("LogName", "Log-" + std::to_string(logName));
  prefs.SetInt("LogName", Next(logName));

  logTimes = prefs.GetInt("LogTimes", 0);
  LogConfigurator::SetGlobalProperty("LogTimes", std::to_string(logTimes));
  if (logTimes == INT32_MAX) logTimes = 0;
  prefs.SetInt("LogTimes", logTimes + 1);
  // A crash later in this launch must not make the next one reuse its number.
  prefs.Save();

  // Only the newest launches' logs stay (the shipped configuration writes them to <data>/Logs).
  LogRetention::PruneOldLogs(engine::AppPaths::PersistentDataPath() / "Logs", logName);

  if (!LogConfigurator::Configure(*text)) return;
  log = LogConfigurator::GetLogger(runningInEditor_ ? "Editor" : "Release");
}

void BrixLogger::Flush() {
  if (log) log->flush();
}

void BrixLogger::Write(int level, std::string_view message) const {
  if (!log) return;
  log->log(GameNow(), spdlog::source_loc{}, static_cast<spdlog::level::level_enum>(level), message);
}

void BrixLogger::Write(int level, std::string_view message, const std::exception& error) const {
  if (!log) return;
  Write(level, fmt::format("{} {}", message, error.what()));
}

void BrixLogger::Debug(std::string_view m) { Write(spdlog::level::debug, m); }
void BrixLogger::Debug(std::string_view m, const std::exception& e) { Write(spdlog::level::debug, m, e); }
void BrixLogger::DebugFormat(std::string_view t) { Write(spdlog::level::debug, t); }
void BrixLogger::Info(std::string_view m) { Write(spdlog::level::info, m); }
void BrixLogger::Info(std::string_view m, const std::exception& e) { Write(spdlog::level::info, m, e); }
void BrixLogger::InfoFormat(std::string_view t) { Write(spdlog::level::info, t); }
void BrixLogger::Warn(std::string_view m) { Write(spdlog::level::warn, m); }
void BrixLogger::Warn(std::string_view m, const std::exception& e) { Write(spdlog::level::warn, m, e); }
void BrixLogger::WarnFormat(std::string_view t) { Write(spdlog::level::warn, t); }
void BrixLogger::Error(std::string_view m) { Write(spdlog::level::err, m); }
void BrixLogger::Error(std::string_view m, const std::exception& e) { Write(spdlog::level::err, m, e); }
void BrixLogger::ErrorFormat(std::string_view t) { Write(spdlog::level::err, t); }

}  // namespace Orvane::Framework
