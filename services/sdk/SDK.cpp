/*
 * Passes each call, arguments unchanged, to the one component responsible for it, after testing
 * that component's pointer. The test is made per call, so a component set or cleared later takes
 * effect at once and the components need not be filled in any order. No call here depends on an
 * earlier one, and nothing is cached, queued or logged. A method that returns a value hands back
 * the component's answer as it is.
 */
#include "services/sdk/SDK.h"

namespace Orvane::Framework::SDK {

void SDK::SetLogLevel(int minLevel) {
  if (sdkSDK_) sdkSDK_->SetLogLevel(minLevel);
}

void SDK::ExitGame() {
  if (sdkSDK_) sdkSDK_->ExitGame();
}

// The answer -1 comes from this class only when the component is missing; a component's own id is
// not checked against it.
int SDK::GetChannelId() { return channelSDK_ ? channelSDK_->GetChannelId() : kNoChannelId; }

std::string SDK::GetChannelAppId() { return channelSDK_ ? channelSDK_->GetChannelAppId() : std::string(); }

std::string SDK::GetChannelName() { return channelSDK_ ? channelSDK_->GetChannelName() : std::string(); }

std::string SDK::GetChannelCustomParams() {
  return channelSDK_ ? channelSDK_->GetChannelCustomParams() : std::string();
}

// Nothing is returned, so a caller cannot learn from this call whether a component took the
// request.
void SDK::Login() {
  if (userSDK_) userSDK_->Login();
}

void SDK::LoginWithoutRealnameAuth() {
  if (userSDK_) userSDK_->LoginWithoutRealnameAuth();
}

void SDK::Logout() {
  if (userSDK_) userSDK_->Logout();
}

// The pointer is tested first and short-circuits the call. False can therefore mean either logged
// out or no user component.
bool SDK::IsLogin() { return userSDK_ && userSDK_->IsLogin(); }

std::string SDK::GetSid() { return userSDK_ ? userSDK_->GetSid() : std::string(); }

// Without a user component the value is dropped, not held back, so GetSid goes on answering an
// empty string.
void SDK::SaveSid(const std::string& sid) {
  if (userSDK_) userSDK_->SaveSid(sid);
}

std::string SDK::GetUid() { return userSDK_ ? userSDK_->GetUid() : std::string(); }

void SDK::SaveUid(const std::string& uid) {
  if (userSDK_) userSDK_->SaveUid(uid);
}

std::string SDK::GetChannelLoginParams() {
  return userSDK_ ? userSDK_->GetChannelLoginParams() : std::string();
}

void SDK::ShowAgreementWithLicence() {
  if (userSDK_) userSDK_->ShowAgreementWithLicence();
}

void SDK::ShowAgreementWithPrivacy() {
  if (userSDK_) userSDK_->ShowAgreementWithPrivacy();
}

std::string SDK::GetSubChannel() { return logSDK_ ? logSDK_->GetSubChannel() : std::string(); }

void SDK::SetUserUniqueID(const std::string& uuid) {
  if (logSDK_) logSDK_->SetUserUniqueID(uuid);
}

void SDK::OnEventRegister(const std::string& method, bool suc) {
  if (logSDK_) logSDK_->OnEventRegister(method, suc);
}

void SDK::OnGameAddiction(const std::string& eventName, const std::string& jsonParams) {
  if (logSDK_) logSDK_->OnGameAddiction(eventName, jsonParams);
}

// Several neighbouring parameters share a type, so two swapped arguments would still compile; keep
// this order in step with the contract's.
void SDK::OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                          const std::string& productId, int productNum, const std::string& productChannel,
                          const std::string& productCoinType, int productCoin, bool suc) {
  if (logSDK_)
    logSDK_->OnEventPurchase(productType, prodcutName, productId, productNum, productChannel, productCoinType,
                             productCoin, suc);
}

void SDK::AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                        const std::string& ad_position) {
  if (logSDK_) logSDK_->AdButtonClick(ad_type, ad_position_type, ad_position);
}

void SDK::AdShow(const std::string& ad_type, const std::string& ad_position_type,
                 const std::string& ad_position) {
  if (logSDK_) logSDK_->AdShow(ad_type, ad_position_type, ad_position);
}

void SDK::AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                    const std::string& ad_position, const std::string& result) {
  if (logSDK_) logSDK_->AdShowEnd(ad_type, ad_position_type, ad_position, result);
}

// The JSON text is handed on unparsed, and the ad type is not checked against any list here.
void SDK::LoadAd(int adType, const std::string& jsonData, int extraParam) {
  if (adSDK_) adSDK_->LoadAd(adType, jsonData, extraParam);
}

void SDK::HideAd(int adType) {
  if (adSDK_) adSDK_->HideAd(adType);
}

void SDK::ShowAd(int adType) {
  if (adSDK_) adSDK_->ShowAd(adType);
}

// One call to the component, not LoadAd followed by ShowAd, so the wait between loading and
// showing is left to the component.
void SDK::LoadAndShowAd(int adType, const std::string& jsonData, int extraParam) {
  if (adSDK_) adSDK_->LoadAndShowAd(adType, jsonData, extraParam);
}

// quitProgram is only forwarded: without a crash component the program is not ended here, even
// when it is true.
void SDK::ReportException(int type, const std::string& name, const std::string& reason,
                          const std::string& stackTrace, bool quitProgram) {
  if (crashLogSDK_) crashLogSDK_->ReportException(type, name, reason, stackTrace, quitProgram);
}

// The content type is written with its full namespace because inside this class the plain name
// ShareContent means the method.
bool SDK::ShareContent(int platform, const ::Orvane::Framework::SDK::ShareContent& content) {
  return shareSDK_ && shareSDK_->ShareContent(platform, content);
}

bool SDK::IsSupportPlatform(int platform) { return shareSDK_ && shareSDK_->IsSupportPlatform(platform); }

}  // namespace Orvane::Framework::SDK
