/*
 * Forwards each advertisement request to a static method of the plug-in through CallPlugin, which
 * logs and skips the call when the handle is empty.
 */
#include "services/sdk/android/AndroidAdSDK.h"

#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/android/PluginCall.h"

namespace Orvane::Framework::SDK {

namespace {
constexpr std::string_view kComponent = "AndroidAdSDK";
}

// Keeps its own copy of the handle, so a later AndroidHelper::Reset does not change a component
// that is already built.
AndroidAdSDK::AndroidAdSDK() : plugin(AndroidHelper::sdkPlugin()) {}

void AndroidAdSDK::LoadAd(int adType, const std::string& jsonData, int extraParam) {
  detail::CallPlugin(plugin, kComponent, "loadAd", adType, jsonData, extraParam);
}

void AndroidAdSDK::HideAd(int adType) { detail::CallPlugin(plugin, kComponent, "hideAd", adType); }

void AndroidAdSDK::ShowAd(int adType) { detail::CallPlugin(plugin, kComponent, "showAd", adType); }

void AndroidAdSDK::LoadAndShowAd(int adType, const std::string& jsonData, int extraParam) {
  // The JNI binding finds a method by name and argument count, so all three arguments must be
  // passed even when one is unused.
  detail::CallPlugin(plugin, kComponent, "loadAndShowAd", adType, jsonData, extraParam);
}

}  // namespace Orvane::Framework::SDK
