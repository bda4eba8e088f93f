#pragma once
// The plug-in's own log lines, forwarded into the game's log (plain text).

#include <string_view>

namespace Orvane::Framework::Interface {

class ILogWriteListener {
 public:
  virtual ~ILogWriteListener() = default;
  virtual void onLogDebug(std::string_view message) = 0;
  virtual void onLogInfo(std::string_view message) = 0;
  virtual void onLogError(std::string_view message) = 0;
  virtual void onLogWarning(std::string_view message) = 0;
};

}  // namespace Orvane::Framework::Interface
