#pragma once
// The cat shop's rules, apart from any screen: which cats are on sale, what
// kind of row each one is for the player's highest cat ever, where the
// discount button sits, how a price in float becomes the coins or gems that
// are charged, and when the shop gift is due. The rows, the dump and the
// tests all ask here, so they cannot disagree.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

class CatTable;

// What a row offers: a cat for coins, the one cat for gems, or a lock.
enum class eShopRowKind { Coin, Gem, Locked };

class ShopRules {
 public:
  // The top four levels of a stage are never sold.
  static constexpr int UNSOLD_TOP_LEVELS = 4;
  // The row four levels below the highest cat ever is sold for gems; lower rows for coins.
  static constexpr int GEM_ROW_BELOW_MAX = 4;
  // The discount button sits on the row five levels below the highest cat ever.
  static constexpr int DISCOUNT_ROW_BELOW_MAX = 5;

  // Cats of the stage in table order whose level is at most the stage's top level minus four.
  static std::vector<std::string> CatsOnSale(const CatTable& cats, int stage);

  // Row kind of a cat of `level` when the highest cat ever has level `maxCatLevel`.
  static eShopRowKind RowKind(int level, int maxCatLevel);
  static bool ShowsDiscount(int level, int maxCatLevel);
  // "coin", "gem" or "locked".
  static std::string_view KindName(eShopRowKind kind);

  // The charged amount of a float price: capped at maxMoney while still a float (a float above the
  // 64-bit range has no integer to convert to), then cut toward zero. A price that is not a number
  // charges maxMoney; one below zero charges nothing.
  static std::int64_t CapPrice(float price, std::int64_t maxMoney);
  // The price with the discount taken (x 0.8 in float), then capped.
  static std::int64_t Charged(float price, bool discount, std::int64_t maxMoney);

  // A coin row can be pressed once the money covers its price; a gem row always can (too few gems
  // send the player to the gacha menu); a locked row never.
  static bool Pressable(eShopRowKind kind, std::int64_t money, std::int64_t moneyCost);

  // A cat or gift bought in the shop lands on a free platform above the ground row (location y above
  // 0), picked uniformly at random from `free`; nothing when there is none.
  static std::optional<engine::Vector2> PickFreePlace(const std::vector<engine::Vector2>& free);

  // The shop gift is due from its target time on.
  static bool GiftDue(engine::DateTime now, engine::DateTime target) { return !(now < target); }
};
