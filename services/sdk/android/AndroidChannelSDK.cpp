/*
 * Reads the channel's identity from the plug-in, asking again on each call because nothing is
 * cached here.
 */
#include "services/sdk/android/AndroidChannelSDK.h"

#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/android/PluginCall.h"

namespace Orvane::Framework::SDK {

namespace {
constexpr std::string_view kComponent = "AndroidChannelSDK";
}

AndroidChannelSDK::AndroidChannelSDK() : plugin(AndroidHelper::sdkPlugin()) {}

// Without the plug-in object this logs an error and answers 0, which a caller cannot tell from a
// real id of 0.
int AndroidChannelSDK::GetChannelId() { return detail::CallPlugin<int>(plugin, kComponent, "getChannelID"); }

// The text getters answer an empty string when the plug-in object is missing.
std::string AndroidChannelSDK::GetChannelAppId() {
  return detail::CallPlugin<std::string>(plugin, kComponent, "getChannelAppId");
}

std::string AndroidChannelSDK::GetChannelName() {
  return detail::CallPlugin<std::string>(plugin, kComponent, "getChannelName");
}

std::string AndroidChannelSDK::GetChannelCustomParams() {
  return detail::CallPlugin<std::string>(plugin, kComponent, "getChannelCustomParams");
}

}  // namespace Orvane::Framework::SDK
