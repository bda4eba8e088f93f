/*
 * Passes analytics events straight to the plug-in, one static call for each event, with no queue
 * or batching on this side. Every call goes through CallPlugin with kComponent as the name in
 * error lines, so a missing plug-in loses the event but does not stop the game.
 */
#include "services/sdk/android/AndroidLogSDK.h"

#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/android/PluginCall.h"

namespace Orvane::Framework::SDK {

namespace {
constexpr std::string_view kComponent = "AndroidLogSDK";
}

AndroidLogSDK::AndroidLogSDK() : plugin(AndroidHelper::sdkPlugin()) {}

// The one call here that returns something; the answer is empty text when the plug-in object is
// missing.
std::string AndroidLogSDK::GetSubChannel() {
  return detail::CallPlugin<std::string>(plugin, kComponent, "getSubChannel");
}

void AndroidLogSDK::SetUserUniqueID(const std::string& uuid) {
  detail::CallPlugin(plugin, kComponent, "setUserUniqueID", uuid);
}

// Here method is an event argument, not the name of the native method to call.
void AndroidLogSDK::OnEventRegister(const std::string& method, bool suc) {
  detail::CallPlugin(plugin, kComponent, "onEventRegister", method, suc);
}

void AndroidLogSDK::OnGameAddiction(const std::string& eventName, const std::string& jsonParams) {
  detail::CallPlugin(plugin, kComponent, "onGameAddiction", eventName, jsonParams);
}

void AndroidLogSDK::OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                                    const std::string& productId, int productNum,
                                    const std::string& productChannel, const std::string& productCoinType,
                                    int productCoin, bool suc) {
  // Eight arguments in the plug-in's order. productNum and productCoin are both int, so swapping
  // them would compile and send wrong figures.
  detail::CallPlugin(plugin, kComponent, "onEventPurchase", productType, prodcutName, productId, productNum,
                     productChannel, productCoinType, productCoin, suc);
}

void AndroidLogSDK::AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                                  const std::string& ad_position) {
  detail::CallPlugin(plugin, kComponent, "adButtonClick", ad_type, ad_position_type, ad_position);
}

void AndroidLogSDK::AdShow(const std::string& ad_type, const std::string& ad_position_type,
                           const std::string& ad_position) {
  detail::CallPlugin(plugin, kComponent, "adShow", ad_type, ad_position_type, ad_position);
}

// Takes a fourth text, result, which AdShow lacks. The JNI binding matches on argument count, so
// leaving it out would make the call throw.
void AndroidLogSDK::AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                              const std::string& ad_position, const std::string& result) {
  detail::CallPlugin(plugin, kComponent, "adShowEnd", ad_type, ad_position_type, ad_position, result);
}

}  // namespace Orvane::Framework::SDK
