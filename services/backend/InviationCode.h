#pragma once
// The advertisement configuration the operations backend attaches to an
// invitation code: which supplier serves the ads, its application id, the ad
// spots of each kind and the range of the daily rewarded-video allowance.
// A member missing from a reply stays empty or 0.

#include <string>

namespace Orvane::Framework::Update {

struct InviationCode {
  std::string id;
  std::string invitationCode;    // key of the ad configuration
  std::string appType;           // ad supplier tag
  std::string appID;             // the supplier's application id
  std::string rewardVideoSlots;  // comma-separated ad-spot ids
  std::string feedSlots;
  std::string interSlots;
  std::string splashSlots;
  std::string bannerSlots;
  std::string remark;
  std::string channel;
  int lowerLimit = 0;  // smallest daily rewarded-video allowance
  int upperLimit = 0;  // largest daily rewarded-video allowance

  friend bool operator==(const InviationCode&, const InviationCode&) = default;
};

}  // namespace Orvane::Framework::Update
