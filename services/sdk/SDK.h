/*
 * Holds seven shared pointers, one per service contract, and offers their operations as one flat
 * interface. A builder fills the pointers through the setters, and callers then use either the
 * forwarding methods or the component getters. The forwarding methods tolerate an empty pointer,
 * while code that goes through a getter must test for null itself.
 */
#pragma once
// The set of plug-in services the game runs with: one component per contract,
// any of which may be missing. Every operation forwards to its component;
// with the component missing it does nothing and answers the neutral value
// (false, "", and -1 for the channel id).

#include <memory>
#include <string>

#include "services/sdk/ShareContent.h"
#include "services/sdk/interface/IAdSDK.h"
#include "services/sdk/interface/IChannelSDK.h"
#include "services/sdk/interface/ICrashLogSDK.h"
#include "services/sdk/interface/ILogSDK.h"
#include "services/sdk/interface/ISDK.h"
#include "services/sdk/interface/IShareSDK.h"
#include "services/sdk/interface/IUserSDK.h"

namespace Orvane::Framework::SDK {

// Copying an object copies the pointers, not the components, so both copies would drive the same
// services. There is no locking around the pointers.
class SDK {
 public:
  // The channel id answered when there is no channel component.
  static constexpr int kNoChannelId = -1;

  // Nothing to prepare; the builder has filled the components.
  bool Init() { return true; }

  // The getters return a reference to the field itself, so it shows a later replacement; copy the
  // shared pointer to keep hold of one component.
  const std::shared_ptr<Interface::ISDK>& SDKSDK() const { return sdkSDK_; }
  // The setters take the pointer by value and move it in, replacing the previous one. Passing null
  // is allowed and switches that group of operations to neutral answers.
  void SetSDKSDK(std::shared_ptr<Interface::ISDK> value) { sdkSDK_ = std::move(value); }
  const std::shared_ptr<Interface::IChannelSDK>& ChannelSDK() const { return channelSDK_; }
  void SetChannelSDK(std::shared_ptr<Interface::IChannelSDK> value) { channelSDK_ = std::move(value); }
  const std::shared_ptr<Interface::IUserSDK>& UserSDK() const { return userSDK_; }
  void SetUserSDK(std::shared_ptr<Interface::IUserSDK> value) { userSDK_ = std::move(value); }
  const std::shared_ptr<Interface::ILogSDK>& LogSDK() const { return logSDK_; }
  void SetLogSDK(std::shared_ptr<Interface::ILogSDK> value) { logSDK_ = std::move(value); }
  const std::shared_ptr<Interface::IAdSDK>& AdSDK() const { return adSDK_; }
  void SetAdSDK(std::shared_ptr<Interface::IAdSDK> value) { adSDK_ = std::move(value); }
  const std::shared_ptr<Interface::ICrashLogSDK>& CrashLogSDK() const { return crashLogSDK_; }
  void SetCrashLogSDK(std::shared_ptr<Interface::ICrashLogSDK> value) { crashLogSDK_ = std::move(value); }
  const std::shared_ptr<Interface::IShareSDK>& ShareSDK() const { return shareSDK_; }
  void SetShareSDK(std::shared_ptr<Interface::IShareSDK> value) { shareSDK_ = std::move(value); }

  // ISDK
  void SetLogLevel(int minLevel);
  void ExitGame();
  // IChannelSDK
  int GetChannelId();
  std::string GetChannelAppId();
  std::string GetChannelName();
  std::string GetChannelCustomParams();
  // IUserSDK
  void Login();
  // Goes to the same component as Login but through a separate contract method; nothing here tells
  // the component which was called before.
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
  // ILogSDK
  std::string GetSubChannel();
  // The receiver calls this after a login result with the answer of GetUid, so without a user
  // component the id passed on is an empty string.
  void SetUserUniqueID(const std::string& uuid);
  // The receiver sends "yyb" with true here on a first login.
  void OnEventRegister(const std::string& method, bool suc);
  // The parameters stay a JSON text all the way; they are neither parsed nor validated here.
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
  // IAdSDK
  void LoadAd(int adType, const std::string& jsonData, int extraParam);
  // The number must mean the same to the component as to the caller, since it is forwarded without
  // a range check.
  void HideAd(int adType);
  void ShowAd(int adType);
  void LoadAndShowAd(int adType, const std::string& jsonData, int extraParam);
  // ICrashLogSDK
  void ReportException(int type, const std::string& name, const std::string& reason,
                       const std::string& stackTrace, bool quitProgram);
  // IShareSDK
  bool ShareContent(int platform, const ::Orvane::Framework::SDK::ShareContent& content);
  // ShareContent does not ask this first, so a caller that wants to know beforehand has to call it
  // itself.
  bool IsSupportPlatform(int platform);

 private:
  // Each pointer may be empty independently of the others. Ownership is shared, so a component
  // outlives this object while someone else holds a copy. Members are destroyed in reverse order,
  // which releases the share component first and this one last.
  std::shared_ptr<Interface::ISDK> sdkSDK_;
  std::shared_ptr<Interface::IChannelSDK> channelSDK_;
  std::shared_ptr<Interface::IUserSDK> userSDK_;
  std::shared_ptr<Interface::ILogSDK> logSDK_;
  std::shared_ptr<Interface::IAdSDK> adSDK_;
  std::shared_ptr<Interface::ICrashLogSDK> crashLogSDK_;
  std::shared_ptr<Interface::IShareSDK> shareSDK_;
};

}  // namespace Orvane::Framework::SDK
