/*
 * Sends each log call to the installed IBrixLogger or, while there is none, to the engine console.
 * All state is static: _logImpl decides the route on every call, so installing or removing a
 * logger takes effect with the next line.
 */
#include "framework/log/OVLog.h"

#include "engine/core/Console.h"

namespace Orvane::Framework {

namespace {
// Used only on the console route, since an installed logger receives the exception itself. "Load
// failed" with what() "no file" becomes "Load failed no file".
std::string WithError(std::string_view message, const std::exception& error) {
  std::string text(message);
  text += " ";
  text += error.what();
  return text;
}
}  // namespace

// Created on first use. The object carries no data of its own; it only gives callers a pointer to
// call the static methods through.
OVLog* OVLog::log() {
  if (!_instance) _instance = std::make_unique<OVLog>();
  return _instance.get();
}

// The logger is stored before its Init() runs, so lines logged through OVLog during that call
// already go to it. A null pointer removes the current logger and returns output to the console.
void OVLog::Init(std::shared_ptr<IBrixLogger> logger) {
  _logImpl = std::move(logger);
  if (_logImpl) _logImpl->Init();
}

// Without a logger the console levels follow the facade's historic mapping:
// an error with an exception and a formatted error print at lower levels.
void OVLog::Debug(std::string_view m) { _logImpl ? _logImpl->Debug(m) : engine::Console::Log(m); }
void OVLog::Debug(std::string_view m, const std::exception& e) {
  _logImpl ? _logImpl->Debug(m, e) : engine::Console::Log(WithError(m, e));
}
void OVLog::Info(std::string_view m) { _logImpl ? _logImpl->Info(m) : engine::Console::Log(m); }
void OVLog::Info(std::string_view m, const std::exception& e) {
  _logImpl ? _logImpl->Info(m, e) : engine::Console::Log(WithError(m, e));
}
void OVLog::Warn(std::string_view m) { _logImpl ? _logImpl->Warn(m) : engine::Console::LogWarning(m); }
void OVLog::Warn(std::string_view m, const std::exception& e) {
  _logImpl ? _logImpl->Warn(m, e) : engine::Console::LogWarning(WithError(m, e));
}
void OVLog::Error(std::string_view m) { _logImpl ? _logImpl->Error(m) : engine::Console::LogError(m); }
void OVLog::Error(std::string_view m, const std::exception& e) {
  _logImpl ? _logImpl->Error(m, e) : engine::Console::LogWarning(WithError(m, e));
}
// The Format templates in the header have already filled the holes, so this text is final.
void OVLog::DebugFormatted(const std::string& t) {
  _logImpl ? _logImpl->DebugFormat(t) : engine::Console::Log(t);
}
void OVLog::InfoFormatted(const std::string& t) {
  _logImpl ? _logImpl->InfoFormat(t) : engine::Console::Log(t);
}
void OVLog::WarnFormatted(const std::string& t) {
  _logImpl ? _logImpl->WarnFormat(t) : engine::Console::LogWarning(t);
}
void OVLog::ErrorFormatted(const std::string& t) {
  _logImpl ? _logImpl->ErrorFormat(t) : engine::Console::Log(t);
}

}  // namespace Orvane::Framework
