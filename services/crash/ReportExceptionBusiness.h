#pragma once
// ReportExceptionBusiness: sends every failure the game does not absorb to
// the native plug-in's crash channel (AnySDK::ReportException, type 4), with
// the reporting version code in its name and a cleaned stack trace. While
// enabled it listens to three sources:
// - the engine console: lines from _autoReportLogLevel up are read for an
//   exception type and message ("Type: message", or an "Unhandled
//   Exception:" line with its trace); ordinary errors stay below the level;
// - failures the engine caught at a frame boundary (a component hook or a
//   timed sequence that threw, engine::ExceptionReport::OnCaught);
// - REPORT_EXCEPTION requests queued on the event bus
//   (AnySDKMono::ReportException), delivered when the bus is pumped.
// Disabling removes all three. The console keeps one sink, so the reporter
// chains itself in front of the sink that was there and hands every line on.
//
// One instance, on a scene object kept across scene changes: Install()
// creates it, Uninstall() removes it. Main thread only.

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Object.h"
#include "services/crash/ExceptionObject.h"
#include "services/crash/HostLogType.h"
#include "services/crash/LogSeverity.h"
#include "services/crash/NamedRegex.h"

class ReportExceptionBusiness : public engine::Component {
 public:
  // The report type the plug-in files these reports under.
  static constexpr int TYPE_U3D_CRASH = 4;
  // Log messages from this severity up are reported.
  static inline LogSeverity _autoReportLogLevel = LogSeverity::LogException;
  static constexpr std::string_view ObjectName = "ReportExceptionBusiness";

  // Creates the reporter on its own kept scene object, once; later calls
  // answer the existing one. Needs the engine's world.
  static ReportExceptionBusiness* Install();
  // Unsubscribes at once and destroys the reporter's object.
  static void Uninstall();
  static ReportExceptionBusiness* Instance() { return instance_.Get(); }

  static LogSeverity ToSeverity(HostLogType type);
  static HostLogType FromEngine(engine::LogType type);
  // The trace as reported: blank lines and collection, enumerator and
  // reporter frames dropped, ":" made "." and file paths cut to "/assets/...".
  static std::string CleanStackTrace(std::string_view stackTrace);

  bool IsSubscribed() const { return subscribed_; }

  // The three sources' entries.
  void _OnLogCallbackHandler(std::string_view condition, std::string_view stackTrace, HostLogType type);
  void _OnUncaughtExceptionHandler(const engine::CaughtException& failure);
  void _OnException(std::any param);

  // A logged message of the given severity; `name` may be empty.
  void _HandleException(LogSeverity severity, const std::string& name, const std::string& message,
                        const std::string& stackTrace);
  // An exception object with an optional extra message.
  void _HandleUncaughtException(const ExceptionObject& e, const std::string& message);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void _reportException(const std::string& name, const std::string& reason, const std::string& stackTrace);
  void Subscribe();
  void Unsubscribe();
  // The console sink: hands the line on, then reads it as a log message.
  static void ConsoleHook(engine::LogType type, std::string_view line);

  bool subscribed_ = false;
  bool reporting_ = false;  // a report's own log line is not reported again

  static inline engine::Ref<ReportExceptionBusiness> instance_;
  // The sink that was in place when the hook was put in front of it.
  static inline engine::Console::Sink chainedSink_;
  static inline bool hooked_ = false;

  // The message patterns, in single-line mode. Written in full they end in
  // "(?<errorMessage>.*)" and "(?<exceptionDetail>.*)", which always take the
  // whole rest of the text; the rest is taken by position instead, and only
  // the head of the text is matched, because the standard library's matcher
  // recurses once per character and long messages would exhaust the stack.
  static constexpr std::size_t kMaxMatchedHead = 1024;
  static inline const NamedRegex exceptionPattern_{R"(^(?<errorType>\S+):\s*)", true};
  static inline const NamedRegex unhandledPattern_{R"(^Unhandled\s+Exception:\s*(?<exceptionName>\S+):\s*)",
                                                   true};
};
