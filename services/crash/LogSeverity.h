#pragma once
// How serious a reported log message is, from plain output to an exception;
// the crash reporter reports messages from a least severity up.

#include <string_view>

enum class LogSeverity {
  Log = 0,
  LogDebug = 1,
  LogInfo = 2,
  LogWarning = 3,
  LogAssert = 4,
  LogError = 5,
  LogException = 6,
};

// The member's name ("LogException"); "" for a value that is no member.
constexpr std::string_view LogSeverityName(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Log:
      return "Log";
    case LogSeverity::LogDebug:
      return "LogDebug";
    case LogSeverity::LogInfo:
      return "LogInfo";
    case LogSeverity::LogWarning:
      return "LogWarning";
    case LogSeverity::LogAssert:
      return "LogAssert";
    case LogSeverity::LogError:
      return "LogError";
    case LogSeverity::LogException:
      return "LogException";
  }
  return "";
}
