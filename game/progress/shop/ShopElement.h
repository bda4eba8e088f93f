#pragma once
// One row of the cat shop: a cat with its coin or gem price and its buy
// button. What the row offers follows the player's highest cat ever (see
// ShopRules): cheap cats for coins, the one cat four levels below the best
// for gems, the rest behind a lock. The discount button on the row five
// levels below the best takes 20 % off both prices of that cat until it is
// bought. While the shop is open the row is a money observer, so its buy
// button follows the coins as the cats earn them.
//
// A purchase changes the money or gems, the cat's purchase counters, its
// discount and a platform inside one save batch: the record on disk is from
// before or after the whole purchase.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/progress/IMoneyChangeObserver.h"
#include "game/progress/shop/ShopRules.h"

namespace engine {
class RectTransform;
class Sprite;
namespace UI {
class Material;
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class ShopElement : public engine::Component, public IMoneyChangeObserver {
 public:
  static constexpr float DISCOUNT = 0.8f;
  static constexpr engine::Vector2 DISCOUNT_SHOW_POS{-5, -15};
  static constexpr engine::Vector2 BUTTON_SHOW_POS{230, 0};
  static constexpr engine::Vector2 PRICE_SHOW_POS{0, 0};
  static constexpr engine::Vector2 PRICE_HIDE_POS{1000, 0};
  static constexpr engine::Vector2 HIDE_POS{10000, 0};
  static constexpr const char* NamePrefix = "ShopElement_";

  engine::Ref<engine::UI::Image> ImageCat;
  engine::Ref<engine::UI::Text> TextName;
  engine::Ref<engine::UI::Button> ButtonBuy;
  engine::Ref<engine::UI::Image> ImageButtonBuy;
  engine::Ref<engine::RectTransform> RectTransformButtonBuy;
  engine::Ref<engine::RectTransform> RectTransformLock;
  engine::Ref<engine::UI::Button> ButtonDiscount;
  engine::Ref<engine::RectTransform> RectTransformButtonDiscount;
  engine::Ref<engine::RectTransform> RectTransformMoneyCost;
  engine::Ref<engine::UI::Text> TextMoneyCost;
  engine::Ref<engine::RectTransform> RectTransformGemCost;
  engine::Ref<engine::UI::Text> TextGemCost;
  engine::Ref<engine::UI::Image> ImageDiscount;

  std::int64_t moneyCost = 0;
  std::int64_t gemCost = 0;

  const std::string& ID() const { return id_; }
  int Level() const { return level_; }
  eShopRowKind Kind() const { return kind_; }
  bool Pressable() const { return pressable_; }
  bool HaveDiscount() const;
  // The price the row charges now: gems on the gem row, coins otherwise.
  std::int64_t ShownPrice() const { return kind_ == eShopRowKind::Gem ? gemCost : moneyCost; }

  // Fills a new row (its cat and picture), refreshes it and joins the money observers.
  void SetData(const std::string& id, std::shared_ptr<const engine::Sprite> sprite);
  // Refreshes the row at an opening of the shop and joins the money observers.
  void Show();
  void RemoveListener();

  // IMoneyChangeObserver.
  void CheckCanBuy() override;

  void DoBuy();
  void DoDiscount();

  void CostUpdate();
  void CheckShowCost();
  void CheckHave();
  void CheckUnlock();
  void SetDiscountState();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MoneyCostUpdate();
  void GemCostUpdate();
  void Register();
  // Pays for the row's cat; false (nothing changed) when the player cannot.
  bool Pay();

  std::shared_ptr<const engine::UI::Material> silhouette_;  // for never-owned cats
  std::string id_;
  int level_ = 0;
  eShopRowKind kind_ = eShopRowKind::Locked;
  bool pressable_ = false;
  bool pressableShown_ = false;  // the buy button shows pressable_
  bool bound_ = false;
  bool registered_ = false;
};
