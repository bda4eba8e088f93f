/*
 * Each step hands one freshly made component to the SDK object created with the builder, which
 * GetSDK returns whether or not the steps have run.
 */
#include "services/sdk/standalone/StandaloneSDKBuilder.h"

#include "framework/device/DeviceMono.h"
#include "services/sdk/standalone/OfficalUserSDK.h"
#include "services/sdk/standalone/StandaloneChannelSDK.h"
#include "services/sdk/standalone/StandaloneSDK.h"

namespace Orvane::Framework::SDK {

void StandaloneSDKBuilder::BuildSDK() { sdk_->SetSDKSDK(std::make_shared<StandaloneSDK>()); }

void StandaloneSDKBuilder::BuildChannelSDK() {
  sdk_->SetChannelSDK(std::make_shared<StandaloneChannelSDK>());
}

void StandaloneSDKBuilder::BuildUserSDK() {
  // A static flag of DeviceMono, so it outlives this builder.
  Device::DeviceMono::SetSplashOK(true);
  sdk_->SetUserSDK(std::make_shared<OfficalUserSDK>());
}

}  // namespace Orvane::Framework::SDK
