#pragma once
// The desktop's general services: there is no plug-in log to tune and
// leaving the game is the window's business, so both do nothing.

#include "services/sdk/interface/ISDK.h"

namespace Orvane::Framework::SDK {

class StandaloneSDK : public Interface::ISDK {
 public:
  void SetLogLevel(int /*minLevel*/) override {}
  void ExitGame() override {}
};

}  // namespace Orvane::Framework::SDK
