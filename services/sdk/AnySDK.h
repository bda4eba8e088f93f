#pragma once
// The game's one entry to the native plug-in's services. Created on first
// use: it picks a builder (SDKDirector::CreateBuilder: the Android components
// when the plug-in class is registered with the native bridge, the
// standalone substitutes otherwise), builds the SDK, initialises it and sets
// the plug-in's log level to Debug. It lives for the whole process and its
// components are never replaced.
//
// Every operation forwards to the SDK; without one it does nothing and
// answers the neutral value (false, "", -1 for the channel id). Main thread only.

#include <memory>
#include <string>

#include "framework/singleton/TSingleton.h"
#include "services/sdk/SDK.h"
#include "services/sdk/ShareContent.h"
#include "services/sdk/interface/ISDKBuilder.h"

namespace Orvane::Framework::SDK {

class AnySDK : public Utility::TSingleton<AnySDK> {
 public:
  void Init() override;
  // The creation steps with a given builder; a builder without an SDK leaves
  // the facade answering neutral values.
  void InitWith(Interface::ISDKBuilder& builder);

  // The SDK in use, or nullptr.
  const std::shared_ptr<SDK>& Sdk() const { return sdk; }

  void SetLogLevel(int minLevel);
  void ExitGame();
  void ReportException(int type, const std::string& name, const std::string& reason,
                       const std::string& stackTrace, bool quitProgram);
  void Login();
  void LoginWithoutRealnameAuth();
  void Logout();
  bool IsLogin();
  std::string GetSid();
  void SaveSid(const std::string& sid);
  std::string GetUid();
  void SaveUid(const std::string& uid);
  std::string GetChannelLoginParams();
  void ShowAgreementWithLicence();
  void ShowAgreementWithPrivacy();
  int GetChannelId();
  std::string GetChannelAppId();
  std::string GetChannelName();
  std::string GetChannelCustomParams();
  void LoadAd(int adType, const std::string& jsonData, int extraParam);
  void HideAd(int adType);
  void ShowAd(int adType);
  void LoadAndShowAd(int adType, const std::string& jsonData, int extraParam);
  std::string GetSubChannel();
  void SetUserUniqueID(const std::string& uuid);
  void OnEventRegister(const std::string& method, bool suc);
  void OnGameAddiction(const std::string& eventName, const std::string& jsonParams);
  void OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                       const std::string& productId, int productNum, const std::string& productChannel,
                       const std::string& productCoinType, int productCoin, bool suc);
  void AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                     const std::string& ad_position);
  void AdShow(const std::string& ad_type, const std::string& ad_position_type,
              const std::string& ad_position);
  void AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                 const std::string& ad_position, const std::string& result);
  bool ShareContent(int platform, const ::Orvane::Framework::SDK::ShareContent& content);
  bool IsSupportPlatform(int platform);

 private:
  std::shared_ptr<SDK> sdk;
};

}  // namespace Orvane::Framework::SDK
