#pragma once
// The contract of a file logger that OVLog forwards to once installed.

#include <exception>
#include <string_view>

namespace Orvane::Framework {

class IBrixLogger {
 public:
  virtual ~IBrixLogger() = default;
  virtual void Init() = 0;
  // Writes buffered lines to their files (the game calls it about once a
  // second and at every save, so the log of a killed launch shows its end).
  virtual void Flush() {}

  virtual void Debug(std::string_view message) = 0;
  virtual void Debug(std::string_view message, const std::exception& error) = 0;
  // The text arrives with its holes already filled by OVLog::Format(), so braces left in it are
  // plain characters and must not be formatted again.
  virtual void DebugFormat(std::string_view formatted) = 0;
  virtual void Info(std::string_view message) = 0;
  virtual void Info(std::string_view message, const std::exception& error) = 0;
  virtual void InfoFormat(std::string_view formatted) = 0;
  virtual void Warn(std::string_view message) = 0;
  virtual void Warn(std::string_view message, const std::exception& error) = 0;
  virtual void WarnFormat(std::string_view formatted) = 0;
  virtual void Error(std::string_view message) = 0;
  virtual void Error(std::string_view message, const std::exception& error) = 0;
  virtual void ErrorFormat(std::string_view formatted) = 0;
};

}  // namespace Orvane::Framework
