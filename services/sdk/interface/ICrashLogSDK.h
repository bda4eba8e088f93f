#pragma once
// Contract of the crash channel: one call per reported exception.

#include <string>

namespace Orvane::Framework::Interface {

class ICrashLogSDK {
 public:
  virtual ~ICrashLogSDK() = default;
  virtual void ReportException(int type, const std::string& name, const std::string& reason,
                               const std::string& stackTrace, bool quitProgram) = 0;
};

}  // namespace Orvane::Framework::Interface
