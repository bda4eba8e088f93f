#pragma once
// The phone's account services, on the SDKPlugin object. Login answers
// arrive later as the receiver's onLoginResult / onLogoutResult.

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/IUserSDK.h"

namespace Orvane::Framework::SDK {

class AndroidUserSDK : public Interface::IUserSDK {
 public:
  AndroidUserSDK();
  void Login() override;
  void LoginWithoutRealnameAuth() override;
  void Logout() override;
  bool IsLogin() override;
  std::string GetSid() override;
  void SaveSid(const std::string& sid) override;
  std::string GetUid() override;
  void SaveUid(const std::string& uid) override;
  std::string GetChannelLoginParams() override;
  void ShowAgreementWithLicence() override;
  void ShowAgreementWithPrivacy() override;

 private:
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
