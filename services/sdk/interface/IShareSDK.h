#pragma once
// Contract of sharing to a social platform (a SharePlatormType value).

#include "services/sdk/ShareContent.h"

namespace Orvane::Framework::Interface {

class IShareSDK {
 public:
  virtual ~IShareSDK() = default;
  virtual bool ShareContent(int platform, const ::Orvane::Framework::SDK::ShareContent& content) = 0;
  virtual bool IsSupportPlatform(int platform) = 0;
};

}  // namespace Orvane::Framework::Interface
