#pragma once
// The phone's general services, on the SDKPlugin object: "setLogLevel"(int)
// and "exitGame"(). Without the plug-in object both do nothing.

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/ISDK.h"

namespace Orvane::Framework::SDK {

class AndroidSDK : public Interface::ISDK {
 public:
  AndroidSDK();
  void SetLogLevel(int minLevel) override;
  void ExitGame() override;

 private:
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
