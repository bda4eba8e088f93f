#pragma once
// The phone's crash channel, on the SDKPlugin object: "reportException".

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/ICrashLogSDK.h"

namespace Orvane::Framework::SDK {

class AndroidCrashLogSDK : public Interface::ICrashLogSDK {
 public:
  AndroidCrashLogSDK();
  void ReportException(int type, const std::string& name, const std::string& reason,
                       const std::string& stackTrace, bool quitProgram) override;

 private:
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
