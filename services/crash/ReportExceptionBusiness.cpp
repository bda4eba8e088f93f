/*
 * Collects failures from the console, the engine's caught exceptions and the event bus, and sends
 * them to the SDK as one kind of report. Console lines pass through _HandleException, which parses
 * a type, reason and trace out of the text; the other two sources carry an exception object, which
 * _HandleUncaughtException turns into the same three strings. Both paths end in _reportException,
 * which cleans the trace, logs the report and sends it. The static instance_, hooked_ and
 * chainedSink_ outlive a single component, so subscribing and unsubscribing must keep them in step
 * with the console's real sink.
 */
#include "services/crash/ReportExceptionBusiness.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/device/Device.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/ReportExceptionArgs.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;

namespace {

constexpr std::string_view kWhitespace = " \t\n\r\f\v";

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(kWhitespace);
  return std::string(text.substr(first, last - first + 1));
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop below would not end.
  if (from.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues after the inserted text, so a replacement that itself contains `from` is not
    // replaced again.
    at += to.size();
  }
  return text;
}

std::string ColonsToDots(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), ':', '.');
  return out;
}

// Lines split at "\r\n", "\n" or "\r".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // Takes "\r\n" as one break; otherwise the '\n' would add an empty line of its own.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The remainder is added even when empty: "a\n" gives "a" and "", and an empty text gives one
  // empty line. The pieces are views, valid only as long as the caller's text.
  lines.push_back(text.substr(start));
  return lines;
}

// The part of the text after a match of a head pattern (see kMaxMatchedHead).
struct HeadMatch {
  std::match_results<std::string_view::const_iterator> match;
  std::string_view rest;
};

bool MatchHead(const NamedRegex& regex, std::string_view text, std::size_t maxHead, HeadMatch& out) {
  const std::string_view head = text.substr(0, std::min(text.size(), maxHead));
  if (!regex.Search(head, out.match)) return false;
  // The offset is found in the head but applied to the full text, so nothing beyond maxHead is
  // lost. With "FooException: bar" the match is 14 characters long and the rest is "bar".
  out.rest = text.substr(static_cast<std::size_t>(out.match.position(0) + out.match.length(0)));
  return true;
}

}  // namespace

ReportExceptionBusiness* ReportExceptionBusiness::Install() {
  if (ReportExceptionBusiness* alive = instance_.Get()) return alive;
  engine::GameObject* object = engine::GameObject::Create(std::string(ObjectName));
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<ReportExceptionBusiness>();
}

void ReportExceptionBusiness::Uninstall() {
  ReportExceptionBusiness* alive = instance_.Get();
  if (!alive) return;
  // Done before the object is destroyed, so no source can call into it in between. Unsubscribe
  // returns early when repeated, so a later OnDisable or OnDestroy does no harm.
  alive->Unsubscribe();
  alive->SetEnabled(false);
  engine::GameObject::Destroy(alive->gameObject());
  // Cleared here so that the next Install builds a new reporter instead of answering the one being
  // destroyed.
  instance_.Reset();
}

LogSeverity ReportExceptionBusiness::ToSeverity(HostLogType type) {
  switch (type) {
    case HostLogType::Error:
      return LogSeverity::LogError;
    case HostLogType::Assert:
      return LogSeverity::LogAssert;
    case HostLogType::Warning:
      return LogSeverity::LogWarning;
    case HostLogType::Log:
      return LogSeverity::LogDebug;
    case HostLogType::Exception:
      return LogSeverity::LogException;
  }
  // Reached only by a value outside the enumerators; _HandleException drops this severity.
  return LogSeverity::Log;
}

// Gives only Error, Warning or Log, so a console line reaches LogError at most. At the default
// level of LogException such lines are not reported; _autoReportLogLevel has to be lowered for
// that.
HostLogType ReportExceptionBusiness::FromEngine(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return HostLogType::Error;
    case engine::LogType::Warning:
      return HostLogType::Warning;
    case engine::LogType::Log:
      return HostLogType::Log;
  }
  return HostLogType::Log;
}

std::string ReportExceptionBusiness::CleanStackTrace(std::string_view stackTrace) {
  std::string cleaned;
  for (std::string_view raw : Lines(stackTrace)) {
    const std::string line = Trim(raw);
    if (line.empty()) continue;
    if (line.starts_with("System.Collections.Generic.") || line.starts_with("ShimEnumerator") ||
        line.starts_with("Bugly") || line.find("..ctor") != std::string::npos)
      continue;
    // Lowering works byte by byte and keeps the length, so positions found in this copy are also
    // right for `line`.
    const std::string lower = ToLower(line);
    const std::size_t at = lower.find("(at");
    const std::size_t assets = lower.find("/assets/");
    // Only the part before "(at" has its colons changed, which keeps the one before the line
    // number: "Game.Foo:Bar () (at C:/p/Assets/Foo.cs:12)" becomes "Game.Foo.Bar () (at
    // /Assets/Foo.cs:12)".
    if (at != std::string::npos && at > 0 && assets != std::string::npos && assets > 0) {
      cleaned += ColonsToDots(std::string_view(line).substr(0, at));
      cleaned += "(at ";
      cleaned += line.substr(assets);
    } else {
      cleaned += ColonsToDots(line);
    }
    cleaned += '\n';
  }
  return cleaned;
}

void ReportExceptionBusiness::Awake() {
  if (ReportExceptionBusiness* alive = instance_.Get(); alive && alive != this) {
    OVLog::Warn("A second ReportExceptionBusiness was created; it removes itself");
    SetEnabled(false);
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void ReportExceptionBusiness::OnEnable() { Subscribe(); }
void ReportExceptionBusiness::OnDisable() { Unsubscribe(); }

void ReportExceptionBusiness::OnDestroy() {
  Unsubscribe();
  // Compared first, because instance_ may already be empty after Uninstall or belong to another
  // reporter; a second copy must not clear the live one.
  if (instance_.Get() == this) instance_.Reset();
}

void ReportExceptionBusiness::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  // The hook can still be in the console's chain from an earlier subscription, when another sink
  // stood in front of it. Installing it again would store that front sink as chainedSink_, and the
  // two would then call each other without end.
  if (!hooked_) {
    chainedSink_ = engine::Console::SetSink(
        engine::Console::Sink::FromFunction(&ReportExceptionBusiness::ConsoleHook, "ConsoleHook"));
    hooked_ = true;
  }
  engine::ExceptionReport::OnCaught().Add(ENGINE_BIND(void(const engine::CaughtException&), this,
                                                      ReportExceptionBusiness, _OnUncaughtExceptionHandler));
  UIEventManager::Instance()->AddEventListener(
      NormalEvent::REPORT_EXCEPTION,
      ENGINE_BIND(void(std::any), this, ReportExceptionBusiness, _OnException));
}

void ReportExceptionBusiness::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (hooked_) {
    const engine::Console::Sink hook =
        engine::Console::Sink::FromFunction(&ReportExceptionBusiness::ConsoleHook, "ConsoleHook");
    // SetSink hands back the sink it replaces, so the swap also shows whether the hook was still
    // in front.
    engine::Console::Sink current = engine::Console::SetSink(chainedSink_);
    if (current == hook) {
      chainedSink_ = {};
      hooked_ = false;
    } else {
      // Someone put a sink in front of the hook; leave theirs in place. The
      // hook stays in their chain, handing lines on and reporting nothing.
      engine::Console::SetSink(std::move(current));
    }
  }
  engine::ExceptionReport::OnCaught().Remove(ENGINE_BIND(
      void(const engine::CaughtException&), this, ReportExceptionBusiness, _OnUncaughtExceptionHandler));
  if (UIEventManager::HasInstance())
    UIEventManager::Instance()->RemoveEventListener(
        NormalEvent::REPORT_EXCEPTION,
        ENGINE_BIND(void(std::any), this, ReportExceptionBusiness, _OnException));
}

void ReportExceptionBusiness::ConsoleHook(engine::LogType type, std::string_view line) {
  // The line is handed on before it is read, so it appears in the output ahead of any report it
  // causes.
  if (chainedSink_) {
    chainedSink_(type, line);
  } else {
    // The console's own output (standard error, with its level filter) is
    // what runs without a sink: step aside for the one line.
    engine::Console::Sink self = engine::Console::SetSink({});
    engine::Console::Write(type, line);
    engine::Console::SetSink(std::move(self));
  }
  ReportExceptionBusiness* business = instance_.Get();
  // The hook is static and may stay in a chain after the reporter is gone or disabled, so both are
  // checked for each line. The console supplies no stack trace, hence the empty string.
  if (business && business->subscribed_) business->_OnLogCallbackHandler(line, "", FromEngine(type));
}

void ReportExceptionBusiness::_OnLogCallbackHandler(std::string_view condition, std::string_view stackTrace,
                                                    HostLogType type) {
  // _reportException logs through OVLog, and that line can come back through the console hook
  // while the report is still running.
  if (reporting_) return;
  if (condition.find("[BuglyAgent] <Log>") != std::string_view::npos) return;
  const LogSeverity severity = ToSeverity(type);
  if (severity < _autoReportLogLevel) return;
  _HandleException(severity, "", std::string(condition), std::string(stackTrace));
}

void ReportExceptionBusiness::_OnUncaughtExceptionHandler(const engine::CaughtException& failure) {
  try {
    _HandleUncaughtException(ExceptionObject::FromCaught(failure), "");
  } catch (...) {
#ifndef NDEBUG
    engine::Console::Log("BuglyAgent: Failed to report uncaught exception");
#endif
  }
}

void ReportExceptionBusiness::_OnException(std::any param) {
  // The pointer form of any_cast gives null for another type or an empty value instead of
  // throwing.
  const auto* args = std::any_cast<Orvane::Framework::SDK::ReportExceptionArgs>(&param);
  if (!args) {
    OVLog::WarnFormat("REPORT_EXCEPTION carried no ReportExceptionArgs ({0}); nothing reported",
                      param.has_value() ? param.type().name() : "empty");
    return;
  }
  _HandleUncaughtException(ExceptionObject::FromPointer(args->e), args->message);
}

void ReportExceptionBusiness::_HandleException(LogSeverity severity, const std::string& name,
                                               const std::string& message, const std::string& stackTrace) {
  if (severity == LogSeverity::Log) return;

  std::string errorType;
  std::string reason;
  // Starts from the caller's trace; frames found inside the message are added after it.
  std::string trace = stackTrace;
  try {
    HeadMatch found;
    if (message.empty()) {
      // Nothing to read.
    } else if (severity == LogSeverity::LogException && message.find("Exception") != std::string::npos) {
      // "FooException: bar" gives the type "FooException" and the reason "bar". Without a match
      // both stay empty and the fallbacks further down use the whole message.
      if (MatchHead(exceptionPattern_, message, kMaxMatchedHead, found)) {
        errorType = Trim(exceptionPattern_.Group(found.match, "errorType").value_or(""));
        reason = Trim(found.rest);
      }
    } else if (severity == LogSeverity::LogError && message.starts_with("Unhandled Exception:")) {
      if (MatchHead(unhandledPattern_, message, kMaxMatchedHead, found)) {
        errorType = Trim(unhandledPattern_.Group(found.match, "exceptionName").value_or(""));
        // Drops the namespace, so "System.IO.IOException" becomes "IOException". The Lua
        // comparison below relies on this short form.
        if (const std::size_t dot = errorType.rfind('.'); dot != std::string::npos && dot > 0)
          errorType = errorType.substr(dot + 1);
        const std::string detail = Trim(found.rest);
        const std::size_t at = detail.find(" at ");
        // Splits the reason from frames written on one line: "boom at A.B () at C.D ()" gives the
        // reason "boom" and the frames "A.B ()" and "C.D ()" on separate lines. The 4 is the
        // length of " at ".
        if (at != std::string::npos && at > 0) {
          reason = detail.substr(0, at);
          std::string frames = ReplaceAll(detail.substr(at + 4), " at ", "\n");
          frames = ReplaceAll(std::move(frames), "in <filename unknown>:0", "");
          frames = ReplaceAll(std::move(frames), "[0x00000]", "");
          // The leading break separates these frames from a given trace; when there was none,
          // CleanStackTrace drops the blank line.
          trace += "\n" + Trim(frames);
        } else {
          reason = detail;
        }
        const std::size_t traceback = detail.find("stack traceback:");
        // Runs after the " at " split and overrides its reason, because a Lua message carries its
        // own traceback. The 16 is the length of "stack traceback:", and the replacement puts each
        // " [" entry on a new line.
        if (errorType == "LuaScriptException" && detail.find(".lua") != std::string::npos &&
            traceback != std::string::npos) {
          reason = detail.substr(0, traceback);
          trace += "\n" + Trim(ReplaceAll(detail.substr(traceback + 16), " [", " \n["));
        }
      }
    }
  } catch (const std::exception&) {
    // A message that cannot be read is reported as it is.
  }

  // Nothing parsed means the whole message is the reason. The name falls back from the caller's,
  // to the parsed type, to "Host" plus the severity name, so it is not empty when _reportException
  // checks it.
  const std::string finalReason = reason.empty() ? message : reason;
  std::string finalName = name;
  if (finalName.empty()) finalName = errorType;
  if (finalName.empty()) finalName = OVLog::Format("Host{0}", LogSeverityName(severity));
  _reportException(finalName, finalReason, trace);
}

void ReportExceptionBusiness::_HandleUncaughtException(const ExceptionObject& e, const std::string& message) {
  // Without a type name there is nothing to file the report under, so it is dropped.
  if (e.typeName.empty()) return;
  const std::string reason =
      message.empty() ? e.message : OVLog::Format("{0}{1}***{2}", e.message, "\n", message);

  std::string trace;
  // Writes one line per frame in the form CleanStackTrace reads: "Game.Foo.Bar (int x) (at
  // /Assets/Foo.cs:12)" for a file "C:\p\Assets\Foo.cs". A frame without a known file ends after
  // its parameters.
  for (const ExceptionObject::Frame& frame : e.frames) {
    trace += OVLog::Format("{0}.{1}", frame.declaringType, frame.method);
    if (frame.parameters.empty()) {
      trace += " () ";
    } else {
      trace += " (";
      for (std::size_t i = 0; i < frame.parameters.size(); ++i) {
        if (i > 0) trace += ", ";
        trace += OVLog::Format("{0} {1}", frame.parameters[i].type, frame.parameters[i].name);
      }
      trace += ") ";
    }
    if (!frame.fileName.empty() && ToLower(frame.fileName) != "unknown") {
      std::string file = frame.fileName;
      std::replace(file.begin(), file.end(), '\\', '/');
      const std::string lower = ToLower(file);
      std::size_t from = lower.find("/assets/");
      // Also finds a folder that has no slash before it; a path that already starts there is left
      // whole.
      if (from == std::string::npos) from = lower.find("assets/");
      if (from != std::string::npos && from > 0) file = file.substr(from);
      trace += OVLog::Format("(at {0}:{1})", file, frame.line);
    }
    trace += '\n';
  }
  _reportException(e.typeName, reason, trace);
}

void ReportExceptionBusiness::_reportException(const std::string& name, const std::string& reason,
                                               const std::string& stackTrace) {
  if (name.empty() || reporting_) return;
  // Resets the flag on every way out, including an exception from the log or the SDK. A flag left
  // set would silence all later reports.
  struct Reporting {
    bool& flag;
    explicit Reporting(bool& f) : flag(f) { flag = true; }
    ~Reporting() { flag = false; }
  } reporting(reporting_);

  std::string trace;
  if (stackTrace.empty()) {
    // The engine keeps no call stack of its own to fall back on.
    trace = "Empty";
  } else {
    try {
      trace = CleanStackTrace(stackTrace);
    } catch (const std::exception& e) {
      OVLog::Error("Error to parse the stack trace", e);
      // A trace that cannot be cleaned is still sent raw rather than lost.
      trace = stackTrace;
    }
  }
  const int versionCode = Orvane::Framework::Device::Device::Instance()->GetAppVersionCode();
  // The version code goes into the name itself: "IOException" in version 210 is reported as
  // "IOException(210)".
  const std::string finalName = OVLog::Format("{0}({1})", name, versionCode);
  OVLog::Error(OVLog::Format("Exception:{0} {1} {2}", finalName, reason, trace));
  Orvane::Framework::SDK::AnySDK::Instance()->ReportException(TYPE_U3D_CRASH, finalName, reason, trace,
                                                              false);
  reporting_ = false;
}
