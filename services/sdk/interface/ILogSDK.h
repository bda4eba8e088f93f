/*
 * Abstract interface for reporting game events to analytics, with all behaviour left to the
 * implementing class. Except for GetSubChannel the calls return nothing, so a caller cannot learn
 * from them whether an event was accepted.
 */
#pragma once
// Contract of the analytics channel: the user id, registration, addiction and
// purchase events, and the advertisement funnel (button click, shown, ended).

#include <string>

namespace Orvane::Framework::Interface {

class ILogSDK {
 public:
  virtual ~ILogSDK() = default;
  virtual std::string GetSubChannel() = 0;
  virtual void SetUserUniqueID(const std::string& uuid) = 0;
  virtual void OnEventRegister(const std::string& method, bool suc) = 0;
  virtual void OnGameAddiction(const std::string& eventName, const std::string& jsonParams) = 0;
  // Five of the parameters are strings, so swapped arguments still compile; keep callers and
  // overrides in exactly this order.
  virtual void OnEventPurchase(const std::string& productType, const std::string& prodcutName,
                               const std::string& productId, int productNum,
                               const std::string& productChannel, const std::string& productCoinType,
                               int productCoin, bool suc) = 0;
  virtual void AdButtonClick(const std::string& ad_type, const std::string& ad_position_type,
                             const std::string& ad_position) = 0;
  virtual void AdShow(const std::string& ad_type, const std::string& ad_position_type,
                      const std::string& ad_position) = 0;
  // Takes the same three ad strings as AdButtonClick and AdShow, in the same order, plus the
  // result.
  virtual void AdShowEnd(const std::string& ad_type, const std::string& ad_position_type,
                         const std::string& ad_position, const std::string& result) = 0;
};

}  // namespace Orvane::Framework::Interface
