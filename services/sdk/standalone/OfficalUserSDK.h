#pragma once
// The desktop's account services: every login succeeds at once. Login and
// LoginWithoutRealnameAuth hand a success answer straight to the receiver's
// onLoginResult, inside the call, as the plug-in would later; Logout does the
// same with onLogoutResult. The session and user ids are "1"; saving ids does
// nothing; the agreement pages open in the browser. IsLogin is true between a login and a logout.

#include <string>

#include "services/sdk/interface/IUserSDK.h"

namespace Orvane::Framework::SDK {

class OfficalUserSDK : public Interface::IUserSDK {
 public:
  void Login() override;
  void LoginWithoutRealnameAuth() override;
  void Logout() override;
  bool IsLogin() override { return loggedIn_; }
  std::string GetSid() override { return "1"; }
  void SaveSid(const std::string& /*sid*/) override {}
  std::string GetUid() override { return "1"; }
  void SaveUid(const std::string& /*uid*/) override {}
  std::string GetChannelLoginParams() override { return ""; }
  // The desktop shows the two legal pages in the system's browser, at the addresses of the build's
  // setting (LegalPages).
  void ShowAgreementWithLicence() override;
  void ShowAgreementWithPrivacy() override;

  // The answer text: {"code":0,"sdkCode":0,"sdkMsg":message}.
  static std::string SuccessAnswer(const std::string& message);

 private:
  bool loggedIn_ = false;
};

}  // namespace Orvane::Framework::SDK
