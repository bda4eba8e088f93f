#pragma once
// The phone's advertisements, on the SDKPlugin object. Results arrive later
// as the receiver's onAdResult.

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/IAdSDK.h"

namespace Orvane::Framework::SDK {

class AndroidAdSDK : public Interface::IAdSDK {
 public:
  AndroidAdSDK();
  void LoadAd(int adType, const std::string& jsonData, int extraParam) override;
  void HideAd(int adType) override;
  void ShowAd(int adType) override;
  void LoadAndShowAd(int adType, const std::string& jsonData, int extraParam) override;

 private:
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
