/*
 * Forwards the game's SDK calls to one platform implementation, held in `sdk`, which Init obtains
 * from a builder chosen by SDKDirector. Until that has happened, or when the builder yields no
 * SDK, calls do nothing and queries return false, an empty string or kNoChannelId. Callers
 * therefore need no null test, but they also get no sign that a call was dropped. Init or InitWith
 * has to come before the calls that matter.
 */
#include "services/sdk/AnySDK.h"

#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/SDKDirector.h"

namespace Orvane::Framework::SDK {

// The builder is destroyed when Init returns, so the SDK object taken from it must not depend on
// it afterwards.
void AnySDK::Init() {
  std::unique_ptr<Interface::ISDKBuilder> builder = SDKDirector::CreateBuilder();
  InitWith(*builder);
}

// Construct must run before GetSDK, which hands over what was built. Calling this again replaces
// the SDK in use.
void AnySDK::InitWith(Interface::ISDKBuilder& builder) {
  SDKDirector::Construct(builder);
  sdk = builder.GetSDK();
  if (sdk) sdk->Init();
  // Set after Init, so this level overrides one chosen during the SDK's own start. It goes through
  // the guarded method because `sdk` may be null here.
  SetLogLevel(static_cast<int>(AnySDKDefine::LogLevel::Debug));
}

void AnySDK::SetLogLevel(int minLevel) {
  if (sdk) sdk->SetLogLevel(minLevel);
}

void AnySDK::ExitGame() {
  if (sdk) sdk->ExitGame();
}

void AnySDK::ReportException(int type, const std::string& name, const std::string& reason,
                             const std::string& stackTrace, bool quitProgram) {
  if (sdk) sdk->ReportException(type, name, reason, stackTrace, quitProgram);
}

// Returns no result, and without an SDK it raises no answer either, so a caller waiting for one
// must not rely on this call alone.
void AnySDK::Login() {
  if (sdk) sdk->Login();
}

void AnySDK::LoginWithoutRealnameAuth() {
  if (sdk) sdk->LoginWithoutRealnameAuth();
}

void AnySDK::Logout() {
  if (sdk) sdk->Logout();
}

// False means either not logged in or no SDK present; the two cannot be told apart here.
bool AnySDK::IsLogin() { return sdk && sdk->IsLogin(); }

std::string AnySDK::GetSid() { return sdk ? sdk->GetSid() : std::string(); }

void AnySDK::SaveSid(const std::string& sid) {
  if (sdk) sdk->SaveSid(sid);
}

// An empty string may mean a missing SDK, not just a user without an id.
std::string AnySDK::GetUid() { return sdk ? sdk->GetUid() : std::string(); }

void AnySDK::SaveUid(const std::string& uid) {
  if (sdk) sdk->SaveUid(uid);
}

std::string AnySDK::GetChannelLoginParams() { return sdk ? sdk->GetChannelLoginParams() : std::string(); }

void AnySDK::ShowAgreementWithLicence() {
  if (sdk) sdk->ShowAgreementWithLicence();
}

void AnySDK::ShowAgreementWithPrivacy() {
  if (sdk) sdk->ShowAgreementWithPrivacy();
}

// A distinct constant marks the missing SDK, since a number has no empty value to return.
int AnySDK::GetChannelId() { return sdk ? sdk->GetChannelId() : SDK::kNoChannelId; }

std::string AnySDK::GetChannelAppId() { return sdk ? sdk->GetChannelAppId() : std::string(); }

std::string AnySDK::GetChannelName() { return sdk ? sdk->GetChannelName() : std::string(); }

std::string AnySDK::GetChannelCustomParams() { return sdk ? sdk->GetChannelCustomParams() : std::string(); }

// The JSON text and the extra parameter are passed on unparsed, so their format is a matter
// between caller and implementation.
void AnySDK::LoadAd(int adType, const std::string& jsonData, int extraParam) {
  if (sdk) sdk->LoadAd(adType, jsonData, extraParam);
}

void AnySDK::HideAd(int adType) {
  if (sdk) sdk->HideAd(adType);
}

void AnySDK::ShowAd(int adType) {
  if (sdk) sdk->ShowAd(adType);
}

// A single request to the SDK, not LoadAd followed by ShowAd; the implementation has to order the
// two itself.
void AnySDK::LoadAndShowAd(int adType, const std::string& jsonData, int extraParam) {
  if (sdk) sdk->LoadAndShowAd(adType, jsonData, extraParam);
}

std::string AnySDK::GetSubChannel() { return sdk ? sdk->GetSubChannel() : std::string(); }

void AnySDK::SetUserUniqueID(const std::string& uuid) {
  if (sdk) sdk->SetUserUniqueID(uuid);
}

void AnySDK::OnEventRegister(const std::string& method, bool suc) {
  if (sdk) sdk->OnEventRegister(method, suc);
}

void AnySDK::OnGameAddiction(const std::string& eventName, const std::string& jsonParams) {
  if (sdk) sdk->OnGameAddiction(eventName, jsonParams);
}

// Several neighbouring parameters share a type, so two swapped arguments still compile. Keep the
// order equal to that of the SDK interface.
void AnySDK::OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                             const std::string& productId, int productNum, const std::string& productChannel,
                             const std::string& productCoinType, int productCoin, bool suc) {
  if (sdk)
    sdk->OnEventPurchase(productType, prodcutName, productId, productNum, productChannel, productCoinType,
                         productCoin, suc);
}

void AnySDK::AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                           const std::string& ad_position) {
  if (sdk) sdk->AdButtonClick(ad_type, ad_position_type, ad_position);
}

void AnySDK::AdShow(const std::string& ad_type, const std::string& ad_position_type,
                    const std::string& ad_position) {
  if (sdk) sdk->AdShow(ad_type, ad_position_type, ad_position);
}

void AnySDK::AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                       const std::string& ad_position, const std::string& result) {
  if (sdk) sdk->AdShowEnd(ad_type, ad_position_type, ad_position, result);
}

// The parameter type is fully qualified because inside the class the plain name ShareContent finds
// this method. Platform support is not checked here; callers can ask IsSupportPlatform first.
bool AnySDK::ShareContent(int platform, const ::Orvane::Framework::SDK::ShareContent& content) {
  return sdk && sdk->ShareContent(platform, content);
}

bool AnySDK::IsSupportPlatform(int platform) { return sdk && sdk->IsSupportPlatform(platform); }

}  // namespace Orvane::Framework::SDK
