#pragma once
// Contract of a facade builder: it owns one SDK from its construction and
// fills one component per step; SDKDirector runs the steps in order.

#include <memory>

namespace Orvane::Framework::SDK {
class SDK;
}

namespace Orvane::Framework::Interface {

class ISDKBuilder {
 public:
  virtual ~ISDKBuilder() = default;
  virtual void BuildSDK() = 0;
  virtual void BuildChannelSDK() = 0;
  virtual void BuildUserSDK() = 0;
  virtual void BuildLogSDK() = 0;
  virtual void BuildAdSDK() = 0;
  virtual void BuildCrashLogSDK() = 0;
  virtual void BuildShareSDK() = 0;
  virtual std::shared_ptr<::Orvane::Framework::SDK::SDK> GetSDK() = 0;
};

}  // namespace Orvane::Framework::Interface
