#pragma once
// Builds the desktop's SDK: local substitutes that answer at once for the
// general services, the channel identity and the account; no analytics, ads,
// crash channel or sharing (those components stay empty, so their calls do
// nothing). There is no native splash screen on the desktop, so building the
// account services also marks the splash as finished for the login flow.

#include <memory>

#include "services/sdk/SDK.h"
#include "services/sdk/interface/ISDKBuilder.h"

namespace Orvane::Framework::SDK {

class StandaloneSDKBuilder : public Interface::ISDKBuilder {
 public:
  StandaloneSDKBuilder() : sdk_(std::make_shared<SDK>()) {}

  void BuildSDK() override;
  void BuildChannelSDK() override;
  void BuildUserSDK() override;
  void BuildLogSDK() override {}
  void BuildAdSDK() override {}
  void BuildCrashLogSDK() override {}
  void BuildShareSDK() override {}
  std::shared_ptr<SDK> GetSDK() override { return sdk_; }

 private:
  std::shared_ptr<SDK> sdk_;
};

}  // namespace Orvane::Framework::SDK
