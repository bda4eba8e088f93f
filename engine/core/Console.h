#pragma once
// The engine's console: where diagnostics go before the game installs its own
// file logger. Lines go to standard error; tests may capture them instead.

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

namespace engine {

enum class LogType { Log, Warning, Error };

class Console {
 public:
  using Sink = Delegate<void(LogType, std::string_view)>;

  static void Log(std::string_view message) { Write(LogType::Log, message); }
  static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
  static void LogError(std::string_view message) { Write(LogType::Error, message); }
  static void Write(LogType type, std::string_view message);

  // Replaces where lines go (an empty sink restores standard error). Returns the previous sink.
  static Sink SetSink(Sink sink);

  // Lines at or above this level are written; quiet runs raise it.
  static void SetMinimumLevel(LogType level) { minimum_ = level; }

 private:
  static inline Sink sink_;
  static inline LogType minimum_ = LogType::Log;
};

}  // namespace engine
