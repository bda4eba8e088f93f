/*
 * Plays the account plug-in on the desktop by flipping a login flag and answering through the
 * AnySDKMono receiver within the same call; agreement pages go from LegalPages to the device's
 * browser.
 */
#include "services/sdk/standalone/OfficalUserSDK.h"

#include <nlohmann/json.hpp>

#include "framework/device/Device.h"
#include "framework/log/OVLog.h"
#include "services/sdk/AnySDKMono.h"
#include "services/sdk/standalone/LegalPages.h"

namespace Orvane::Framework::SDK {

namespace {
// The receiver, or nullptr after saying what was dropped.
AnySDKMono* Receiver(const char* answer) {
  AnySDKMono* mono = AnySDKMono::Instance();
  if (!mono) OVLog::WarnFormat("OfficalUserSDK: no AnySDKMono receiver in the scene; {0} dropped", answer);
  return mono;
}

void OpenPage(LegalPages::Page page) {
  if (const auto address = LegalPages::Address(page)) Device::Device::Instance()->OpenURL(*address);
}
}  // namespace

std::string OfficalUserSDK::SuccessAnswer(const std::string& message) {
  // The ordered type writes the keys in the order they are added. dump throws if the message is
  // not valid UTF-8.
  nlohmann::ordered_json answer;
  answer["code"] = 0;
  answer["sdkCode"] = 0;
  answer["sdkMsg"] = message;
  return answer.dump();
}

void OfficalUserSDK::Login() {
  // Set before the answer goes out, so a receiver asking IsLogin inside onLoginResult already sees
  // true. It holds even when no receiver exists and the answer is dropped.
  loggedIn_ = true;
  if (AnySDKMono* mono = Receiver("onLoginResult"))
    mono->onLoginResult(SuccessAnswer("offical Login Success"));
}

void OfficalUserSDK::LoginWithoutRealnameAuth() { Login(); }

void OfficalUserSDK::Logout() {
  loggedIn_ = false;
  if (AnySDKMono* mono = Receiver("onLogoutResult"))
    mono->onLogoutResult(SuccessAnswer("offical Logout Success"));
}

void OfficalUserSDK::ShowAgreementWithLicence() { OpenPage(LegalPages::Page::UserAgreement); }

void OfficalUserSDK::ShowAgreementWithPrivacy() { OpenPage(LegalPages::Page::PrivacyPolicy); }

}  // namespace Orvane::Framework::SDK
