#pragma once
// The one logging facade of the game. Until a file logger is installed with
// Init(), lines go to the engine console; afterwards they go to the logger.
// Format strings use C#-style positional holes: "Value {0} of {1}".

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/log/IBrixLogger.h"

namespace Orvane::Framework {

class OVLog {
 public:
  static OVLog* log();
  static OVLog* Instance() { return log(); }
  static OVLog* GetInstance() { return log(); }

  // Installs the file logger and calls its Init().
  static void Init(std::shared_ptr<IBrixLogger> logger);
  static bool HasLogger() { return _logImpl != nullptr; }
  // Removes the installed logger (tests and shutdown).
  static void Uninstall() { _logImpl.reset(); }
  // Writes the installed logger's buffered lines to disk.
  static void Flush() {
    if (_logImpl) _logImpl->Flush();
  }

  static void Debug(std::string_view message);
  static void Debug(std::string_view message, const std::exception& error);
  static void Info(std::string_view message);
  static void Info(std::string_view message, const std::exception& error);
  static void Warn(std::string_view message);
  static void Warn(std::string_view message, const std::exception& error);
  static void Error(std::string_view message);
  static void Error(std::string_view message, const std::exception& error);

  template <class... A>
  static void DebugFormat(std::string_view format, const A&... args) {
    DebugFormatted(Format(format, args...));
  }
  template <class... A>
  static void InfoFormat(std::string_view format, const A&... args) {
    InfoFormatted(Format(format, args...));
  }
  template <class... A>
  static void WarnFormat(std::string_view format, const A&... args) {
    WarnFormatted(Format(format, args...));
  }
  template <class... A>
  static void ErrorFormat(std::string_view format, const A&... args) {
    ErrorFormatted(Format(format, args...));
  }

  // Fills "{0}"-style holes; a malformed format is logged as given rather than thrown.
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    try {
      return fmt::vformat(fmt::string_view(format.data(), format.size()), fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
      return std::string(format);
    }
  }

 private:
  static void DebugFormatted(const std::string& text);
  static void InfoFormatted(const std::string& text);
  static void WarnFormatted(const std::string& text);
  static void ErrorFormatted(const std::string& text);

  static inline std::unique_ptr<OVLog> _instance;
  static inline std::shared_ptr<IBrixLogger> _logImpl;
};

}  // namespace Orvane::Framework
