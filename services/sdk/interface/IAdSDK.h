#pragma once
// Contract of the advertisement services. `adType` is an SdkType value
// (25 to 29); `jsonData` the strategy text of the ad; `extraParam` 0, or the
// feed panel's pixel height for the feed ad. Results come back as the
// receiver's onAdResult.

#include <string>

namespace Orvane::Framework::Interface {

class IAdSDK {
 public:
  virtual ~IAdSDK() = default;
  virtual void LoadAd(int adType, const std::string& jsonData, int extraParam) = 0;
  virtual void HideAd(int adType) = 0;
  virtual void ShowAd(int adType) = 0;
  virtual void LoadAndShowAd(int adType, const std::string& jsonData, int extraParam) = 0;
};

}  // namespace Orvane::Framework::Interface
