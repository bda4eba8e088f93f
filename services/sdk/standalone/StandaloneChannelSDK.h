#pragma once
// The desktop's channel identity: channel 28, named "Standalone", without an
// app id or custom parameters. The backend requests carry this channel id.

#include <string>

#include "services/sdk/interface/IChannelSDK.h"

namespace Orvane::Framework::SDK {

class StandaloneChannelSDK : public Interface::IChannelSDK {
 public:
  static constexpr int ChannelId = 28;

  int GetChannelId() override { return ChannelId; }
  std::string GetChannelAppId() override { return ""; }
  std::string GetChannelName() override { return "Standalone"; }
  std::string GetChannelCustomParams() override { return ""; }
};

}  // namespace Orvane::Framework::SDK
