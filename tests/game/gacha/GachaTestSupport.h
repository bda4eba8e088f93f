/*
 * Replaces the content tables with small ones before each gacha test and resets the draw state
 * before and after it, so that no test sees another's draws. A draw follows the tables from a
 * machine row to a pool number, from the pool to an item id, and from there to the item's rank and
 * kind; the cat table decides whether a part may be given. The ids therefore have to agree across
 * all the strings below. A test first sets up cats, flags and gems, then draws, and can trace an
 * item back to its pool with PoolOfItem.
 */
#pragma once
// Shared set-up of the gacha tests: the progress fixture with small gacha
// tables whose pools are told apart by their items, cats wearing the parts,
// a value system holding the gems, and helpers to own cats and items.

#include <set>
#include <string>
#include <vector>

#include "content/tables/CatTable.h"
#include "content/tables/GachaMachineTable.h"
#include "content/tables/GachaTable.h"
#include "content/tables/ItemTable.h"
#include "engine/core/Random.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupGachaStart.h"
#include "game/progress/ValueSystem.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace gachatest {

// Parts "11011", "11012" (Cat1_1), "11021" (Cat1_2), "11031" (Cat1_3); one-off looks "12090" plate,
// "13090" colour, "14090" background; the three power-ups.
inline constexpr const char* kItemTable = R"({
  "101": {"LocalName": "FreeGem", "Feature": "Gem"},
  "100": {"LocalName": "BuyGem", "Feature": "Gem"},
  "11011": {"LocalName": "Item_11011_Name", "Rank": 0, "Feature": "CatParts"},
  "11012": {"LocalName": "Item_11012_Name", "Rank": 1, "Feature": "CatParts"},
  "11021": {"LocalName": "Item_11021_Name", "Rank": 2, "Feature": "CatParts"},
  "11031": {"LocalName": "Item_11031_Name", "Rank": 0, "Feature": "CatParts"},
  "12090": {"LocalName": "Item_12090_Name", "Rank": 1, "Feature": "Plate", "Only": 1},
  "13090": {"LocalName": "Item_13090_Name", "Rank": 0, "Feature": "Color", "Only": 1},
  "14090": {"LocalName": "Item_14090_Name", "Rank": 2, "Feature": "BackGround", "Only": 1},
  "19011": {"LocalName": "Item_19011_Name", "Rank": 1, "Feature": "MaxAway"},
  "19012": {"LocalName": "Item_19012_Name", "Rank": 1, "Feature": "BoxTime"},
  "19013": {"LocalName": "Item_19013_Name", "Rank": 2, "Feature": "BoxLv"}
})";
// Parts hang on the first three cats. Cat1_4 and Cat1_5 wear none, so owning them raises the
// highest level without opening another part, which lets a test change the two conditions
// separately. Level 5 is the step at which looks and power-ups may be drawn.
inline constexpr const char* kCatTable = R"({
  "Cat1_1": {"Asset": "Cat1_1", "Stage": 1, "Level": 1, "Next": "Cat1_2", "Decoration1": "11011", "Decoration2": "11012"},
  "Cat1_2": {"Asset": "Cat1_2", "Stage": 1, "Level": 2, "Next": "Cat1_3", "Decoration1": "11021"},
  "Cat1_3": {"Asset": "Cat1_3", "Stage": 1, "Level": 3, "Next": "Cat1_4", "Decoration1": "11031"},
  "Cat1_4": {"Asset": "Cat1_4", "Stage": 1, "Level": 4, "Next": "Cat1_5"},
  "Cat1_5": {"Asset": "Cat1_5", "Stage": 1, "Level": 5}
})";
// Pool 1 the rare, pool 2 the middle, pool 3 the common; 4 the epic machine's; 11 the hoarder's bonus.
inline constexpr const char* kGachaTable = R"({
  "G1_1": {"Pool": 1, "ItemID": "11021"}, "G1_2": {"Pool": 1, "ItemID": "19013"}, "G1_3": {"Pool": 1, "ItemID": "14090"},
  "G2_1": {"Pool": 2, "ItemID": "11012"}, "G2_2": {"Pool": 2, "ItemID": "19011"}, "G2_3": {"Pool": 2, "ItemID": "12090"},
  "G3_1": {"Pool": 3, "ItemID": "11011"}, "G3_2": {"Pool": 3, "ItemID": "11031"}, "G3_3": {"Pool": 3, "ItemID": "13090"},
  "G4_1": {"Pool": 4, "ItemID": "11021"}, "G4_2": {"Pool": 4, "ItemID": "19012"},
  "G11_1": {"Pool": 11, "ItemID": "11011"}
})";
// The weights of each machine add up to 10000, so 2400 means 24 %. The bonus machine gives pool 3
// a weight of 0, and its fourth pool, 11, has no weight because it is not rolled but used when the
// player hoards gems.
inline constexpr const char* kMachineTable = R"({
  "Gem_Machine1": {"Gacha1Pool": 1, "Gacha1PoolPercent": 600, "Gacha2Pool": 2, "Gacha2PoolPercent": 2400,
                   "Gacha3Pool": 3, "Gacha3PoolPercent": 7000},
  "Gem_Machine10": {"Gacha1Pool": 1, "Gacha1PoolPercent": 600, "Gacha2Pool": 2, "Gacha2PoolPercent": 2400,
                    "Gacha3Pool": 3, "Gacha3PoolPercent": 7000, "BonusGachaID": "Gem_Machine10Bonus"},
  "Gem_Machine10Bonus": {"Gacha1Pool": 1, "Gacha1PoolPercent": 2500, "Gacha2Pool": 2, "Gacha2PoolPercent": 7500,
                         "Gacha3Pool": 3, "Gacha3PoolPercent": 0, "Gacha4Pool": 11},
  "Free_Machine": {"Gacha1Pool": 1, "Gacha1PoolPercent": 200, "Gacha2Pool": 2, "Gacha2PoolPercent": 1800,
                   "Gacha3Pool": 3, "Gacha3PoolPercent": 8000},
  "Epic_Machine": {"Gacha1Pool": 4, "Gacha1PoolPercent": 10000}
})";
// The wait of 4 hours is the one the free-draw tests expect; changing it here means changing them
// too.
inline constexpr const char* kValueTable =
    R"({"Common": {"MaxMoney": 1000000, "SpeedUpLimitSecond": 3600, "MaxLevel": 40, "FreeGachaCDHour": 4}})";

// The pool (1 to 3) an item of the gacha table above belongs to; 0 for none.
inline int PoolOfItem(const std::string& item) {
  // Only pools 1 to 3 are searched, because they share no item and so the answer is unique.
  // "11021" is also in pool 4 and "11011" also in pool 11, yet they come back as 1 and 3. "19012"
  // is in pool 4 alone and gives 0.
  for (int pool = 1; pool <= 3; ++pool)
    for (const std::string& entry : GachaSystem::PoolEntries(pool))
      if (ResourceStation::LoadJson<GachaTable>()->ItemID(entry) == item) return pool;
  return 0;
}

// Base of the gacha fixtures. The progress fixture's constructor runs first, so the tables put
// here are laid over whatever it set up.
class GachaTest : public progresstest::ProgressTest {
 protected:
  GachaTest() {
    progresstest::PutTable<ItemTable>(kItemTable);
    progresstest::PutTable<CatTable>(kCatTable);
    progresstest::PutTable<GachaTable>(kGachaTable);
    progresstest::PutTable<GachaMachineTable>(kMachineTable);
    progresstest::PutTable<ValueTable>(kValueTable);
    // The last draw and the new-item lists are reached through static calls and so outlive a
    // fixture object; they have to be emptied by hand.
    GachaSystem::ResetForTests();
    PopupGachaStart::ResetForTests();
    // A fixed seed makes the sampling tests give the same draws at each run. A test that needs its
    // own sequence seeds again.
    engine::Random::InitState(7);
    values = engine::GameObject::Create("Values")->AddComponent<ValueSystem>();
  }
  ~GachaTest() override {
    // Repeated on the way out, so that tests using another fixture do not find this one's draws.
    GachaSystem::ResetForTests();
    PopupGachaStart::ResetForTests();
  }

  // Owns the cats (every one ever owned) and makes the last the highest.
  static void OwnCats(const std::vector<std::string>& cats) {
    // Adds to the cats already owned and clears nothing, so calls build on each other.
    for (const std::string& cat : cats) Record().AddCatHave(cat);
    // The list must not be empty, since back() needs an element. The last name counts as highest
    // whatever its level, so the order of the list matters.
    Record().SetMaxCat(cats.back());
  }
  static void BothFreeDrawsTaken() {
    PlayerPrefsSystem::SetIsFreeGacha1(true);
    PlayerPrefsSystem::SetIsFreeGacha2(true);
  }
  void SetGems(std::int64_t freeGems, std::int64_t boughtGems) {
    // Both balances are set outright, not added to, so a test knows the exact total: 50 and 100
    // give 150.
    values->SetFreeGem(freeGems);
    values->SetBuyGem(boughtGems);
  }

  // Points to the component created in the constructor; the fixture does not delete it.
  ValueSystem* values = nullptr;
};

}  // namespace gachatest
