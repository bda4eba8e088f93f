#pragma once
// The phone's sharing, on the SDKPlugin object: "share"(platform, the JSON
// text of ConvertShareContent) and "isSupportPlatform"(platform). Without
// the plug-in object both answer false without calling anything.

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/ShareContent.h"
#include "services/sdk/interface/IShareSDK.h"

namespace GameUtil::SDK {

class AndroidShareSDK : public Orvane::Framework::Interface::IShareSDK {
 public:
  AndroidShareSDK();
  bool ShareContent(int platform, const Orvane::Framework::SDK::ShareContent& content) override;
  bool IsSupportPlatform(int platform) override;

  // The plug-in's form of a share: {"type": the content type as decimal
  // text, "content", "comment", "title"}, filled by the content type (a
  // picture's path, or its address when it has no path). Text that is not
  // valid UTF-8 is sent with replacement characters.
  static std::string ConvertShareContent(const Orvane::Framework::SDK::ShareContent& content);

 private:
  engine::NativeObject plugin;
};

}  // namespace GameUtil::SDK
