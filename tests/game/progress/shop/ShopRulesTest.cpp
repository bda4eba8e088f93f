// The cat shop's rules: which cats are sold, the kind of each row for the best cat ever, the
// discount row, the float prices and how they are capped and charged, the free place a bought cat
// takes, and when the shop gift is due.

#include "game/progress/shop/ShopRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/tables/CatTable.h"
#include "engine/core/Random.h"
#include "framework/save/PlayerDataSystem.h"

namespace {

constexpr std::int64_t kMaxMoney = 1'000'000'000'000'000'000;

TEST(ShopRulesTest, RowKindsFollowTheBestCatEver) {
  struct Case {
    int level;
    eShopRowKind kind;
    bool discount;
  };
  // The best cat ever is level 10: levels 1 to 5 for coins, 6 for gems, 7 and above locked; the
  // discount button on level 5.
  const std::vector<Case> cases = {
      {1, eShopRowKind::Coin, false},    {4, eShopRowKind::Coin, false},   {5, eShopRowKind::Coin, true},
      {6, eShopRowKind::Gem, false},     {7, eShopRowKind::Locked, false}, {10, eShopRowKind::Locked, false},
      {36, eShopRowKind::Locked, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ShopRules::RowKind(c.level, 10), c.kind);
    EXPECT_EQ(ShopRules::ShowsDiscount(c.level, 10), c.discount);
  }
  // Before any cat of level 5 there is neither a gem row nor an unlocked row.
  EXPECT_EQ(ShopRules::RowKind(1, 4), eShopRowKind::Locked);
  EXPECT_EQ(ShopRules::KindName(eShopRowKind::Gem), "gem");
  EXPECT_EQ(ShopRules::KindName(eShopRowKind::Locked), "locked");
}

TEST(ShopRulesTest, TheTopFourLevelsOfAStageAreNeverSold) {
  const CatTable cats(R"({
    "A1": {"Stage": 1, "Level": 1}, "A2": {"Stage": 1, "Level": 2}, "A3": {"Stage": 1, "Level": 3},
    "A4": {"Stage": 1, "Level": 4}, "A5": {"Stage": 1, "Level": 5}, "A6": {"Stage": 1, "Level": 6},
    "B1": {"Stage": 2, "Level": 1}
  })");
  EXPECT_EQ(ShopRules::CatsOnSale(cats, 1), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_TRUE(ShopRules::CatsOnSale(cats, 2).empty());
}

TEST(ShopRulesTest, CoinPricesGrowByAFloatFactorAndAreCutTowardZero) {
  struct Case {
    double cost;
    int times;
    bool discount;
    std::int64_t charged;
  };
  const std::vector<Case> cases = {
      {100, 0, false, 100}, {100, 2, false, 138},     // 100 x 1.175^2 = 138.06
      {400, 1, false, 469},                           // 1.175f is a little below 1.175: 469.99998 in float
      {400, 0, true, 320},  {17000, 3, true, 22062},  // 17000 x 1.175^3 x 0.8 = 22062.4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cost << " bought " << c.times << (c.discount ? " discounted" : ""));
    EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::MoneyCostOf(c.cost, c.times), c.discount, kMaxMoney),
              c.charged);
  }
}

TEST(ShopRulesTest, GemPricesDoubleWithEachGemPurchase) {
  EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::GemCostOf(6, 0), false, kMaxMoney), 12);
  EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::GemCostOf(6, 1), false, kMaxMoney), 24);
  EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::GemCostOf(6, 2), false, kMaxMoney), 48);
  EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::GemCostOf(6, 0), true, kMaxMoney), 9);  // 9.6 cut
  EXPECT_EQ(ShopRules::Charged(PlayerDataSystem::GemCostOf(10, 0), false, kMaxMoney), 20);
}

TEST(ShopRulesTest, PricesPastTheMoneyCeilingAreCappedBeforeTheyBecomeIntegers) {
  // A late cat's price passes 9.2e18, the end of the 64-bit range, after about 31 purchases; its float
  // must be capped before it is converted.
  const float late = PlayerDataSystem::MoneyCostOf(2.95e18, 31);
  ASSERT_GT(late, 9.3e18f);
  EXPECT_EQ(ShopRules::CapPrice(late, kMaxMoney), kMaxMoney);
  EXPECT_EQ(ShopRules::CapPrice(std::numeric_limits<float>::infinity(), kMaxMoney), kMaxMoney);
  EXPECT_EQ(ShopRules::CapPrice(std::numeric_limits<float>::quiet_NaN(), kMaxMoney), kMaxMoney);
  EXPECT_EQ(ShopRules::CapPrice(static_cast<float>(kMaxMoney), kMaxMoney), kMaxMoney);
  EXPECT_EQ(ShopRules::CapPrice(9.9e17f, kMaxMoney), static_cast<std::int64_t>(9.9e17f));
  // With no ceiling below the 64-bit range, the largest price is the largest integer, never a wrap.
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(ShopRules::CapPrice(1e30f, top), top);
  EXPECT_EQ(ShopRules::CapPrice(-5.0f, kMaxMoney), 0);
}

TEST(ShopRulesTest, OnlyCoinRowsWaitForTheMoney) {
  EXPECT_TRUE(ShopRules::Pressable(eShopRowKind::Coin, 400, 400));
  EXPECT_FALSE(ShopRules::Pressable(eShopRowKind::Coin, 399, 400));
  EXPECT_TRUE(ShopRules::Pressable(eShopRowKind::Gem, 0, 400));
  EXPECT_FALSE(ShopRules::Pressable(eShopRowKind::Locked, 1'000'000, 1));
}

TEST(ShopRulesTest, ABoughtCatLandsOnAFreePlatformAboveTheGroundRow) {
  engine::Random::InitState(7);
  EXPECT_FALSE(ShopRules::PickFreePlace({}).has_value());
  EXPECT_FALSE(ShopRules::PickFreePlace({{2, 0}, {4, 0}}).has_value());
  const std::vector<engine::Vector2> free = {{2, 0}, {4, 2}, {6, 4}};
  for (int i = 0; i < 20; ++i) {
    const auto place = ShopRules::PickFreePlace(free);
    ASSERT_TRUE(place.has_value());
    EXPECT_GT(place->y, 0);
  }
}

TEST(ShopRulesTest, TheGiftIsDueFromItsTargetTimeOn) {
  const engine::DateTime target = engine::DateTime::FromParts(2026, 12, 23, 11, 0, 0);
  EXPECT_FALSE(ShopRules::GiftDue(target.AddSeconds(-1), target));
  EXPECT_TRUE(ShopRules::GiftDue(target, target));
  EXPECT_TRUE(ShopRules::GiftDue(target.AddHours(5), target));
  EXPECT_TRUE(ShopRules::GiftDue(target, engine::DateTime()));  // never set: due at once
}

}  // namespace
