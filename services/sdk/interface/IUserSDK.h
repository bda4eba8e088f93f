#pragma once
// Contract of the account services: login (with or without real-name
// verification), the session ids, and the agreement pages. Login results
// come back asynchronously as the receiver's onLoginResult.

#include <string>

namespace Orvane::Framework::Interface {

class IUserSDK {
 public:
  virtual ~IUserSDK() = default;
  virtual void Login() = 0;
  virtual void LoginWithoutRealnameAuth() = 0;
  virtual void Logout() = 0;
  virtual bool IsLogin() = 0;
  virtual std::string GetSid() = 0;
  virtual void SaveSid(const std::string& sid) = 0;
  virtual std::string GetUid() = 0;
  virtual void SaveUid(const std::string& uid) = 0;
  virtual std::string GetChannelLoginParams() = 0;
  virtual void ShowAgreementWithLicence() = 0;
  virtual void ShowAgreementWithPrivacy() = 0;
};

}  // namespace Orvane::Framework::Interface
