#pragma once
// The plug-in's answers to the game, each one JSON object text (none for
// onSDKInitSucceed).

#include <string_view>

namespace Orvane::Framework::Interface {

class ISDKEvent {
 public:
  virtual ~ISDKEvent() = default;
  virtual void onLoginResult(std::string_view json) = 0;
  virtual void onLogoutResult(std::string_view json) = 0;
  virtual void onLoginStateChange(std::string_view json) = 0;
  virtual void onSDKInitSucceed() = 0;
  virtual void onAdResult(std::string_view json) = 0;
};

}  // namespace Orvane::Framework::Interface
