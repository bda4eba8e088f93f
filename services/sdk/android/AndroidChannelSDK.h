#pragma once
// The phone's channel identity, from the SDKPlugin object: "getChannelID",
// "getChannelAppId", "getChannelName", "getChannelCustomParams".

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/IChannelSDK.h"

namespace Orvane::Framework::SDK {

class AndroidChannelSDK : public Interface::IChannelSDK {
 public:
  AndroidChannelSDK();
  int GetChannelId() override;
  std::string GetChannelAppId() override;
  std::string GetChannelName() override;
  std::string GetChannelCustomParams() override;

 private:
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
