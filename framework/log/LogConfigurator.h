#pragma once
// LogConfigurator: sets up the game's file logging from an XML text and holds
// the global properties ("LogName", "LogTimes", ...) that the text refers to.
// BrixLogger sets the properties, hands over the text, then takes one logger
// by name; only that logger is built, so a launch opens only the files it uses.
//
// The XML format:
//
//   <logging>
//     <logger name="Release" level="info" flush="warn">
//       <appender type="rolling_file" path="Logs/${LogName}.log"
//                 max_size="5242880" max_files="3"
//                 pattern="[%Y-%m-%d %H:%M:%S.%e] [%l] %v" level="debug"/>
//       <appender type="console" pattern="[%l] %v"/>
//     </logger>
//   </logging>
//
// - logger: `name` (required, unique), `level` the least level written
//   (trace, debug, info, warn, error, critical, off; default info), `flush`
//   the least level that flushes to disk at once (default warn, so the lines
//   just before a crash are on disk; lower levels reach the disk when the
//   library's buffer fills or the logger closes).
// - appender `type`:
//     "file"          one file, appended to (`path` required);
//     "rolling_file"  one file that rolls over to path.1, path.2 ... when it
//                     reaches `max_size` bytes (default 10 MiB), keeping
//                     `max_files` old ones (default 3);
//     "console"       the engine console (warn -> warning, error and
//                     critical -> error, anything else -> normal).
//   Optional on every appender: `pattern` (spdlog pattern syntax, default
//   "[%Y-%m-%d %H:%M:%S.%e] [%l] %v") and `level` (a further threshold for
//   this appender alone).
// - Every attribute value may hold "${Name}" placeholders, replaced by the
//   global property of that name (an unknown name becomes empty, with a log
//   line). A relative `path` is taken under the persistent data folder; its
//   folders are created.
// - Time fields in patterns show the game clock's local wall time (%z shows
//   +00:00, because the wall time is handed to the library as it is).
//
// Problems never stop the game: text that is not XML, a root other than
// <logging>, an unknown appender type or level, or a file that cannot be
// opened is reported on the engine console. A bad appender is left out (its
// logger keeps the others); a logger that is missing is not built at all.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace Orvane::Framework {

class LogConfigurator {
 public:
  LogConfigurator() = delete;

  static void SetGlobalProperty(std::string_view name, std::string_view value);
  // The property's value; empty when it was never set.
  static std::string GlobalProperty(std::string_view name);
  // Replaces every "${Name}" in text by its global property.
  static std::string Expand(std::string_view text);

  // Takes a new configuration; loggers built from the previous one are let go
  // (those still in use keep writing where they were). False when the text is
  // not a usable configuration, which is then logged and nothing is configured.
  static bool Configure(std::string_view xmlText);
  // The logger of that name, built on first request; nullptr (logged) when the
  // configuration has no such logger.
  static std::shared_ptr<spdlog::logger> GetLogger(std::string_view name);
  // Forgets the configuration, the built loggers and the properties.
  static void Reset();

 private:
  static std::shared_ptr<spdlog::logger> Build(std::string_view name);

  static inline std::map<std::string, std::string, std::less<>> properties_;
  static inline std::string configText_;
  static inline std::map<std::string, std::shared_ptr<spdlog::logger>, std::less<>> built_;
};

}  // namespace Orvane::Framework
