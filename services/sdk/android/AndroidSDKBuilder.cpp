/*
 * Passes the log level and the exit request to the plug-in, testing the handle itself, so a
 * missing plug-in is silent here instead of logged.
 */
#include "services/sdk/android/AndroidSDKBuilder.h"

#include "services/sdk/android/AndroidAdSDK.h"
#include "services/sdk/android/AndroidChannelSDK.h"
#include "services/sdk/android/AndroidCrashLogSDK.h"
#include "services/sdk/android/AndroidLogSDK.h"
#include "services/sdk/android/AndroidSDK.h"
#include "services/sdk/android/AndroidShareSDK.h"
#include "services/sdk/android/AndroidUserSDK.h"

namespace Orvane::Framework::SDK {

// The first component built normally triggers the AndroidHelper lookup, and later ones reuse its
// cached handle. If that lookup throws, the exception leaves this step before the component is
// set.
void AndroidSDKBuilder::BuildSDK() { sdk_->SetSDKSDK(std::make_shared<AndroidSDK>()); }

void AndroidSDKBuilder::BuildChannelSDK() { sdk_->SetChannelSDK(std::make_shared<AndroidChannelSDK>()); }

void AndroidSDKBuilder::BuildUserSDK() { sdk_->SetUserSDK(std::make_shared<AndroidUserSDK>()); }

void AndroidSDKBuilder::BuildLogSDK() { sdk_->SetLogSDK(std::make_shared<AndroidLogSDK>()); }

void AndroidSDKBuilder::BuildAdSDK() { sdk_->SetAdSDK(std::make_shared<AndroidAdSDK>()); }

void AndroidSDKBuilder::BuildCrashLogSDK() { sdk_->SetCrashLogSDK(std::make_shared<AndroidCrashLogSDK>()); }

// The share component lives in namespace GameUtil::SDK, unlike its siblings, so it needs the
// qualified name.
void AndroidSDKBuilder::BuildShareSDK() {
  sdk_->SetShareSDK(std::make_shared<GameUtil::SDK::AndroidShareSDK>());
}

}  // namespace Orvane::Framework::SDK
