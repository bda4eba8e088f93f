/*
 * Fills one shared SDK object step by step, each step setting one component, and hands that object
 * out through GetSDK.
 */
#pragma once
// Builds the phone's SDK: every component calls the SDKPlugin object.

#include <memory>

#include "services/sdk/SDK.h"
#include "services/sdk/interface/ISDKBuilder.h"

namespace Orvane::Framework::SDK {

class AndroidSDKBuilder : public Interface::ISDKBuilder {
 public:
  AndroidSDKBuilder() : sdk_(std::make_shared<SDK>()) {}

  void BuildSDK() override;
  void BuildChannelSDK() override;
  void BuildUserSDK() override;
  void BuildLogSDK() override;
  void BuildAdSDK() override;
  void BuildCrashLogSDK() override;
  void BuildShareSDK() override;
  // Does not check that the steps have run: an early caller gets the same object, with components
  // still to be set.
  std::shared_ptr<SDK> GetSDK() override { return sdk_; }

 private:
  std::shared_ptr<SDK> sdk_;
};

}  // namespace Orvane::Framework::SDK
