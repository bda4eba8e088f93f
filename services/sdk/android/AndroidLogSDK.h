/*
 * Declares the component that turns the game's analytics events into plug-in calls. It holds no
 * event state, only the plug-in handle, so each method stands alone and no order between them is
 * enforced here.
 */
#pragma once
// The phone's analytics channel, on the SDKPlugin object.

#include <string>

#include "engine/platform/NativeValue.h"
#include "services/sdk/interface/ILogSDK.h"

namespace Orvane::Framework::SDK {

class AndroidLogSDK : public Interface::ILogSDK {
 public:
  AndroidLogSDK();
  std::string GetSubChannel() override;
  void SetUserUniqueID(const std::string& uuid) override;
  void OnEventRegister(const std::string& method, bool suc) override;
  void OnGameAddiction(const std::string& eventName, const std::string& jsonParams) override;
  // The parameter order is also the order of the native call, so a change here must be matched in
  // the plug-in.
  void OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                       const std::string& productId, int productNum, const std::string& productChannel,
                       const std::string& productCoinType, int productCoin, bool suc) override;
  void AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                     const std::string& ad_position) override;
  void AdShow(const std::string& ad_type, const std::string& ad_position_type,
              const std::string& ad_position) override;
  void AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                 const std::string& ad_position, const std::string& result) override;

 private:
  // Taken from AndroidHelper at construction and not looked up again; it may be empty, and then
  // calls are logged and skipped.
  engine::NativeObject plugin;
};

}  // namespace Orvane::Framework::SDK
