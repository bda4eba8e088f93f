/*
 * Relays account requests and stored identity values to the plug-in, keeping no login state of its
 * own. The state queries ask the plug-in each time, so they reflect what it holds at that moment.
 */
#include "services/sdk/android/AndroidUserSDK.h"

#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/android/PluginCall.h"

namespace Orvane::Framework::SDK {

namespace {
constexpr std::string_view kComponent = "AndroidUserSDK";
}

AndroidUserSDK::AndroidUserSDK() : plugin(AndroidHelper::sdkPlugin()) {}

// Returning from this call does not mean the player is logged in.
void AndroidUserSDK::Login() { detail::CallPlugin(plugin, kComponent, "login"); }

// A separate native method rather than a flag on login, so the plug-in must offer both names.
void AndroidUserSDK::LoginWithoutRealnameAuth() {
  detail::CallPlugin(plugin, kComponent, "loginWithoutRealnameAuth");
}

void AndroidUserSDK::Logout() { detail::CallPlugin(plugin, kComponent, "logout"); }

// A missing plug-in object also answers false, the same as a player who is not logged in.
bool AndroidUserSDK::IsLogin() { return detail::CallPlugin<bool>(plugin, kComponent, "isLogin"); }

std::string AndroidUserSDK::GetSid() { return detail::CallPlugin<std::string>(plugin, kComponent, "getSid"); }

// The text is passed on unchecked, empty text included.
void AndroidUserSDK::SaveSid(const std::string& sid) {
  detail::CallPlugin(plugin, kComponent, "saveSid", sid);
}

std::string AndroidUserSDK::GetUid() { return detail::CallPlugin<std::string>(plugin, kComponent, "getUid"); }

void AndroidUserSDK::SaveUid(const std::string& uid) {
  detail::CallPlugin(plugin, kComponent, "saveUid", uid);
}

std::string AndroidUserSDK::GetChannelLoginParams() {
  return detail::CallPlugin<std::string>(plugin, kComponent, "getChannelLoginParams");
}

void AndroidUserSDK::ShowAgreementWithLicence() {
  detail::CallPlugin(plugin, kComponent, "showAgreementWithLicence");
}

void AndroidUserSDK::ShowAgreementWithPrivacy() {
  detail::CallPlugin(plugin, kComponent, "showAgreementWithPrivacy");
}

}  // namespace Orvane::Framework::SDK
