#pragma once
// The ad configuration of one registered invitation code: the code, the
// range of the daily rewarded-video allowance and one strategy per ad kind
// that has ad spots. A copy is the code in force, so it is a plain value.

#include <map>
#include <string>

#include "services/ads/StrategyConfig.h"
#include "services/ads/StrategyType.h"

struct InvitationData {
  std::string invitationCode;
  int lowerLimit = 0;
  int upperLimit = 0;
  std::map<StrategyType, StrategyConfig> strategys;

  friend bool operator==(const InvitationData&, const InvitationData&) = default;
};
