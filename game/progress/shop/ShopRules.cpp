/*
 * Decides what the shop sells and on what terms, from levels, prices and free places passed in as
 * arguments. The functions keep no state and can be called in any order. Charged applies the
 * discount and hands over to CapPrice, which turns the float into a whole amount.
 */
#include "game/progress/shop/ShopRules.h"

#include <cmath>

#include "content/tables/CatTable.h"
#include "engine/core/Random.h"
#include "game/progress/shop/ShopElement.h"

std::vector<std::string> ShopRules::CatsOnSale(const CatTable& cats, int stage) {
  const int top = cats.MaxLevel(stage);
  std::vector<std::string> ids;
  // With a top level of 20, cats up to level 16 are listed.
  for (const std::string& id : cats.StageCatList(stage))
    if (cats.Level(id) <= top - UNSOLD_TOP_LEVELS) ids.push_back(id);
  return ids;
}

eShopRowKind ShopRules::RowKind(int level, int maxCatLevel) {
  // With a best level of 10, level 7 and above are locked, level 6 costs gems and level 5 and
  // below cost coins. While the best level is 4 or less, every cat from level 1 up is locked.
  const int gemLevel = maxCatLevel - GEM_ROW_BELOW_MAX;
  if (level > gemLevel) return eShopRowKind::Locked;
  return level == gemLevel ? eShopRowKind::Gem : eShopRowKind::Coin;
}

bool ShopRules::ShowsDiscount(int level, int maxCatLevel) {
  return level == maxCatLevel - DISCOUNT_ROW_BELOW_MAX;
}

std::string_view ShopRules::KindName(eShopRowKind kind) {
  switch (kind) {
    case eShopRowKind::Coin:
      return "coin";
    case eShopRowKind::Gem:
      return "gem";
    case eShopRowKind::Locked:
      break;
  }
  return "locked";
}

std::int64_t ShopRules::CapPrice(float price, std::int64_t maxMoney) {
  // NaN needs its own test: it fails both comparisons and would reach the cast, which is undefined
  // for it.
  if (std::isnan(price) || price >= static_cast<float>(maxMoney)) return maxMoney;
  if (price <= 0) return 0;
  // Below the float of maxMoney, and maxMoney fits in 64 bits: the conversion is defined.
  const auto charged = static_cast<std::int64_t>(price);
  return charged < maxMoney ? charged : maxMoney;
}

std::int64_t ShopRules::Charged(float price, bool discount, std::int64_t maxMoney) {
  // Taken before the cap and the cut, so 1001 becomes 800.8 and charges 800, and a price still
  // above maxMoney after the discount charges maxMoney.
  if (discount) price *= ShopElement::DISCOUNT;
  return CapPrice(price, maxMoney);
}

bool ShopRules::Pressable(eShopRowKind kind, std::int64_t money, std::int64_t moneyCost) {
  switch (kind) {
    case eShopRowKind::Gem:
      return true;
    case eShopRowKind::Coin:
      return money >= moneyCost;
    case eShopRowKind::Locked:
      break;
  }
  return false;
}

std::optional<engine::Vector2> ShopRules::PickFreePlace(const std::vector<engine::Vector2>& free) {
  std::vector<engine::Vector2> above;
  for (const engine::Vector2& place : free)
    if (place.y > 0) above.push_back(place);
  // Returns before the draw, since an empty list has no index to pick.
  if (above.empty()) return std::nullopt;
  return above[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(above.size())))];
}
