#pragma once
// Contract of the channel identity: which store or channel build this is.

#include <string>

namespace Orvane::Framework::Interface {

class IChannelSDK {
 public:
  virtual ~IChannelSDK() = default;
  virtual int GetChannelId() = 0;
  virtual std::string GetChannelAppId() = 0;
  virtual std::string GetChannelName() = 0;
  virtual std::string GetChannelCustomParams() = 0;
};

}  // namespace Orvane::Framework::Interface
