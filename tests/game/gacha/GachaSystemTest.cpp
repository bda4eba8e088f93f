// GachaSystem: which items each machine may give, the first two free draws,
// the hoard rule, single-copy items in a batch, empty pools, the markers.

#include "game/gacha/GachaSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/gacha/GachaTestSupport.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using gachatest::GachaTest;
using gachatest::PoolOfItem;

class GachaSystemTest : public GachaTest {
 protected:
  // Collects the distinct ids from many draws, so a test can compare the whole set an item may
  // come from. The number of draws must be high enough that a rare pool is not missed by chance: a
  // pool with a 2 % share turns up about 40 times in 2000 draws.
  template <class Draw>
  static std::set<std::string> DrawMany(int times, Draw draw) {
    std::set<std::string> seen;
    for (int i = 0; i < times; ++i) seen.insert(draw());
    return seen;
  }
};

TEST_F(GachaSystemTest, TheFirstTwoFreeDrawsGiveOwnedCatPartsFromTheThirdThenTheSecondPool) {
  // Even with the highest cat at level 5, the first two free draws give no power-up or look.
  OwnCats({"Cat1_1", "Cat1_5"});
  // Drawing does not move the flags, so all 200 draws count as the first free draw. Of pool 3 only
  // "11011" remains: "11031" belongs to Cat1_3, which is not owned, and "13090" is a look.
  EXPECT_EQ(DrawMany(200, [] { return GachaSystem::Free_Machine_Gacha(); }), std::set<std::string>{"11011"});
  // With the first flag set the draw moves to pool 2, where "11012" is the only part of an owned
  // cat.
  PlayerPrefsSystem::SetIsFreeGacha1(true);
  EXPECT_EQ(DrawMany(200, [] { return GachaSystem::Free_Machine_Gacha(); }), std::set<std::string>{"11012"});
}

TEST_F(GachaSystemTest, AfterBothFreeDrawsTheFreeMachineRollsAndFollowsTheCatLevel) {
  BothFreeDrawsTaken();
  // The highest cat is level 4, so only parts can come: two from Cat1_1 and one from Cat1_2.
  // "11031" stays out because Cat1_3 is missing.
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_4"});
  EXPECT_EQ(DrawMany(2000, [] { return GachaSystem::Free_Machine_Gacha(); }),
            (std::set<std::string>{"11011", "11012", "11021"}));
  // Adds to the cats above without removing them; what changes is the highest level, now 5.
  OwnCats({"Cat1_5"});
  const std::set<std::string> late = DrawMany(4000, [] { return GachaSystem::Free_Machine_Gacha(); });
  // One late item from each pool: "13090" from pool 3, "19011" from pool 2 and "19013" from pool
  // 1.
  EXPECT_TRUE(late.count("13090") && late.count("19011") && late.count("19013"))
      << "late kinds appear at level 5";
}

TEST_F(GachaSystemTest, BelowCatLevel5GemAndEpicDrawsGiveOnlyPartsOfOwnedCats) {
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_4"});
  EXPECT_EQ(DrawMany(2000, [] { return GachaSystem::Gem_Machine1_Gacha(0); }),
            (std::set<std::string>{"11011", "11012", "11021"}));
  // Pool 4 also holds the power-up "19012", which is held back below level 5.
  EXPECT_EQ(DrawMany(200, [] { return GachaSystem::Epic_Machine_Gacha(); }), std::set<std::string>{"11021"});
}

TEST_F(GachaSystemTest, OwnedOneOffItemsAndItemsAtLevel5AreNeverDrawn) {
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"});
  Record().AddItemCount("12090", 1);    // the plate, a one-off
  Record().SetItemCount("11011", 128);  // level 5
  // 127 copies are one short of level 5, so this item marks the other side of the limit that 128
  // crosses.
  Record().SetItemCount("11031", 127);  // level 4: still drawn
  const std::set<std::string> seen = DrawMany(5000, [] { return GachaSystem::Gem_Machine1_Gacha(0); });
  EXPECT_EQ(seen.count("12090"), 0u);
  EXPECT_EQ(seen.count("11011"), 0u);
  EXPECT_EQ(seen.count("11031"), 1u);
}

TEST_F(GachaSystemTest, ATenPlusOneBatchHoldsEachOneOffItemOnceAndRepeatsOthers) {
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"});
  bool repeated = false;
  for (int batch = 0; batch < 300; ++batch) {
    // Drawing grants nothing, so the one-off items stay unowned from batch to batch. The limit of
    // one copy must therefore come from the batch keeping track of what it already holds.
    const std::vector<std::string> items = GachaSystem::Gem_Machine10_AddBonus_Gacha(0);
    ASSERT_EQ(items.size(), 11u);
    std::map<std::string, int> counts;
    for (const std::string& item : items) ++counts[item];
    // Indexing the map gives 0 for an item the batch did not draw, which also passes.
    for (const char* oneOff : {"12090", "13090", "14090"}) EXPECT_LE(counts[oneOff], 1) << oneOff;
    // Stays true once a batch has shown a repeat; a single batch need not contain one.
    repeated =
        repeated || std::any_of(counts.begin(), counts.end(), [](const auto& c) { return c.second > 1; });
  }
  EXPECT_TRUE(repeated) << "repeatable items may come several times in one batch";
}

TEST_F(GachaSystemTest, AHoarderDrawsFromTheThirdPoolAndTheBonusFromPool11) {
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"});
  // The hoard rule starts at exactly this number of gems. The last check of this test uses one gem
  // less.
  const std::int64_t hoard = GachaSystem::HoardGems;
  for (const std::string& item : DrawMany(500, [&] { return GachaSystem::Gem_Machine1_Gacha(hoard); }))
    EXPECT_EQ(PoolOfItem(item), 3) << item;
  for (int batch = 0; batch < 50; ++batch) {
    const std::vector<std::string> items = GachaSystem::Gem_Machine10_AddBonus_Gacha(hoard);
    ASSERT_EQ(items.size(), 11u);
    // The ten paid draws come first in the vector and the bonus is its last element.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(PoolOfItem(items[i]), 3) << items[i];
    // Compared by id, because "11011" is in pool 3 as well and PoolOfItem would answer 3 for it.
    EXPECT_EQ(items.back(), "11011") << "the bonus comes from pool 11, whatever the ten held";
  }
  std::set<int> pools;
  // The rarest pool has a 6 % share, about 30 hits in 500 draws, so a missing pool here means it
  // is not rolled.
  for (const std::string& item : DrawMany(500, [&] { return GachaSystem::Gem_Machine1_Gacha(hoard - 1); }))
    pools.insert(PoolOfItem(item));
  EXPECT_EQ(pools, (std::set<int>{1, 2, 3})) << "one gem fewer and the machine rolls again";
}

TEST_F(GachaSystemTest, AnEmptyPoolGivesWayToAnotherPoolOfTheMachine) {
  // Only Cat1_2 owned and below level 5: pools 2 and 3 hold nothing the player may receive.
  OwnCats({"Cat1_2"});
  test::ConsoleCapture console;
  // Pool 1 still has "11021", the part of Cat1_2, so a roll that lands on an empty pool must end
  // there.
  EXPECT_EQ(DrawMany(100, [] { return GachaSystem::Gem_Machine1_Gacha(0); }), std::set<std::string>{"11021"});
  EXPECT_EQ(GachaSystem::Free_Machine_Gacha(), "11021") << "the first free draw's pool 3 is empty too";
  EXPECT_TRUE(console.Contains("has nothing to give"));
}

TEST_F(GachaSystemTest, ADrawNoPoolCanServeIsRefused) {
  // No cat owned: no part may be received, and below level 5 nothing else.
  test::ConsoleCapture console;
  EXPECT_EQ(GachaSystem::Gem_Machine1_Gacha(0), "");
  EXPECT_EQ(GachaSystem::Free_Machine_Gacha(), "");
  EXPECT_EQ(GachaSystem::Epic_Machine_Gacha(), "");
  // A batch that cannot be served returns no items at all, so a caller can tell it by its size.
  EXPECT_TRUE(GachaSystem::Gem_Machine10_AddBonus_Gacha(0).empty());
  EXPECT_TRUE(console.Contains("the draw is refused"));
}

TEST_F(GachaSystemTest, TheSameSeedDrawsTheSameItems) {
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"});
  const auto run = [] {
    // Seeding inside the lambda makes both runs start from the same point. As drawing does not
    // change the record, the second run also meets the same ownership.
    engine::Random::InitState(42);
    std::vector<std::string> items = GachaSystem::Gem_Machine10_AddBonus_Gacha(0);
    items.push_back(GachaSystem::Free_Machine_Gacha());
    return items;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(GachaSystemTest, FreeDrawFlagsAdvanceNoneThenFirstThenBoth) {
  // Reads both flags afresh at each call, so each comparison sees the state after the latest
  // advance.
  const auto flags = [] {
    return std::pair{PlayerPrefsSystem::IsFreeGacha1(), PlayerPrefsSystem::IsFreeGacha2()};
  };
  EXPECT_EQ(flags(), std::pair(false, false));
  GachaSystem::AdvanceFreeGachaFlags();
  EXPECT_EQ(flags(), std::pair(true, false));
  GachaSystem::AdvanceFreeGachaFlags();
  EXPECT_EQ(flags(), std::pair(true, true));
  // A third advance must leave both flags set instead of starting over.
  GachaSystem::AdvanceFreeGachaFlags();
  EXPECT_EQ(flags(), std::pair(true, true));
}

TEST_F(GachaSystemTest, NewItemMarkersGoToTheFirstKindTheFeatureNames) {
  struct Case {
    const char* feature;
    const char* key;
  };
  for (const Case& c : {Case{"Plate", "Plate"}, Case{"Color", "Color"}, Case{"BackGround", "BackGround"},
                        Case{"CatParts", "CatParts"}}) {
    // Each kind gets an id of its own, so an item filed under the wrong key would show up as a
    // wrong list.
    GachaSystem::AddNewItemTip(c.feature, std::string("id_") + c.feature);
    EXPECT_EQ(GachaSystem::NewItems(c.key), std::vector<std::string>{std::string("id_") + c.feature});
  }
  // This feature names none of the four kinds, so its item must not appear as a new colour.
  GachaSystem::AddNewItemTip("MaxAway", "19011");
  EXPECT_TRUE(GachaSystem::HaveNewPlateItem("id_Plate"));
  EXPECT_TRUE(GachaSystem::HaveNewCatPartsItem("id_CatParts"));
  EXPECT_FALSE(GachaSystem::HaveNewColorItem("19011"));
  // Clearing one kind must leave the markers of the other three in place.
  GachaSystem::ClearNewItems("CatParts");
  EXPECT_FALSE(GachaSystem::HaveNewCatParts());
  EXPECT_TRUE(GachaSystem::HaveNewPlate() && GachaSystem::HaveNewColor() && GachaSystem::HaveNewBack());
}

// Many draws of each rolling machine land in its pools by the table's weights. The standard error of a
// share is below 0.4 % at this sample size; a weight off by a tenth of a pool's share shows.
TEST_F(GachaSystemTest, DrawsFollowThePoolWeights) {
  // With these cats each of pools 1 to 3 has something to give. An empty one would pass its rolls
  // on to another pool and shift the shares.
  OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"});
  // Without both flags the free machine would serve a fixed pool and not roll at all.
  BothFreeDrawsTaken();
  engine::Random::InitState(20270104);
  constexpr int kDraws = 20000;
  struct Machine {
    const char* name;
    std::string (*draw)();
    std::array<double, 3> shares;
  };
  // The shares are the table's weights over 10000, so 600 gives 0.06. Passing 0 gems keeps the
  // hoard rule out of the measurement.
  const Machine machines[] = {
      {"Gem_Machine1", [] { return GachaSystem::Gem_Machine1_Gacha(0); }, {0.06, 0.24, 0.70}},
      {"Free_Machine", [] { return GachaSystem::Free_Machine_Gacha(); }, {0.02, 0.18, 0.80}},
      {"Gem_Machine10Bonus", [] { return GachaSystem::Gem_Machine10Bonus_Gacha({}, 0); }, {0.25, 0.75, 0.0}},
  };
  for (const Machine& machine : machines) {
    // Slot 0 collects items found in none of the three pools, and slots 1 to 3 match the pool
    // numbers. No item is in two of these pools, so each draw is counted in the right one.
    std::array<int, 4> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(PoolOfItem(machine.draw()))];
    EXPECT_EQ(counts[0], 0) << machine.name;
    for (std::size_t pool = 0; pool < 3; ++pool) {
      const double share = static_cast<double>(counts[pool + 1]) / kDraws;
      // The standard error is largest for the 0.70 share: sqrt(0.7 * 0.3 / 20000) is about 0.0032.
      // The tolerance is thus nearly four standard errors.
      EXPECT_NEAR(share, machine.shares[pool], 0.012) << machine.name << " pool " << pool + 1;
    }
  }
}

}  // namespace
