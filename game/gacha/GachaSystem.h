#pragma once
// What a gacha draw yields. Each machine of the machine table names three pools
// (entries of the gacha table) and their weights in parts of 10000. A draw
// builds the machine's pools, drops what the player may not receive (one-off
// items already owned, parts of cats never owned, power-ups and platform looks
// before the highest cat reaches level 5 or during the first two free draws,
// items at level 5), picks a pool by the weights and an entry of it, all
// entries equally likely. The draw operations only choose: they change
// nothing; PopupGachaStart grants what they return.
//
// A pool left empty by the filters gives way to the machine's other pools; a
// draw that no pool can serve is refused with an error line and yields
// nothing (empty id, empty list), so a caller checks the result before it
// takes any price.
//
// Every random number comes from engine::Random, so a seeded run repeats.
// A static holder; main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GachaSystem {
 public:
  GachaSystem() = delete;

  static constexpr std::string_view Gem_Machine1_ID = "Gem_Machine1";
  static constexpr std::string_view Gem_Machine10_ID = "Gem_Machine10";
  static constexpr std::string_view Gem_Machine10Bonus_ID = "Gem_Machine10Bonus";
  static constexpr std::string_view Free_Machine1_ID = "Free_Machine";
  static constexpr std::string_view Epic_Machine1_ID = "Epic_Machine";
  // The pool weights are parts of this many.
  static constexpr int SampleLenght = 10000;
  // Gems left after paying from which every gem draw comes from the third pool (hexadecimal 1BF20).
  static constexpr std::int64_t HoardGems = 114464;
  // The bonus draw's pool for a hoarder.
  static constexpr int HoardBonusPool = 11;
  // Kinds of the "new item" lists, in the order AddNewItemTip tests them.
  static constexpr std::array<std::string_view, 4> NewItemKeys = {"Plate", "Color", "BackGround", "CatParts"};

  // Set by Init, which loads the gacha, machine, item and cat tables; every draw calls it first.
  static inline bool IsInit = false;
  static void Init();

  // ---- draws (each returns item ids and changes nothing)
  // One item of the single gem machine; the hoard rule reads the gems held now.
  static std::string Gem_Machine1_Gacha();
  // The same with the gems the player keeps after paying.
  static std::string Gem_Machine1_Gacha(std::int64_t gemsLeft);
  // Ten items of the ten machine, single-copy items at most once.
  static std::vector<std::string> Gem_Machine10_Gacha(std::int64_t gemsLeft);
  // The bonus item after the ten; none of its single-copy items among them.
  static std::string Gem_Machine10Bonus_Gacha(const std::vector<std::string>& ten, std::int64_t gemsLeft);
  // The eleven items of a ten-plus-one draw; empty when any of them could not be drawn.
  static std::vector<std::string> Gem_Machine10_AddBonus_Gacha(std::int64_t gemsLeft);
  // One item of the free machine (the free and the video draw).
  static std::string Free_Machine_Gacha();
  // One item of the epic machine.
  static std::string Epic_Machine_Gacha();

  // ---- the steps of a draw
  // Entry ids of the gacha table in that pool, in table order, unfiltered.
  static std::vector<std::string> PoolEntries(int pool);
  // Drops what the player may not receive, in the order of the four rules.
  static std::vector<std::string> CheckPoolRemove(std::vector<std::string> pool, bool isFree);
  // 1, 2 or 3 by the weights (parts of SampleLenght); 0 when the roll lands beyond their sum.
  static int RandomGachaPool(int p1, int p2, int p3);
  // Removes from the pool the single-copy items of exclude (when given), then picks an entry's item
  // uniformly; "" for an empty pool.
  static std::string RandomGacha(std::vector<std::string>& pool, const std::vector<std::string>* exclude);
  // The hoard rule: true at HoardGems gems or more.
  static bool ITS_OVER_NINE_THOUSAAAAAAAAAAAAAAAAAAAAAAAAAND(std::int64_t totalGem);

  // Kinds of an item by its feature text (tested by substring, as the item table names them).
  static bool FeatureHas(std::string_view feature, std::string_view kind) {
    return feature.find(kind) != std::string_view::npos;
  }
  static bool IsPlatformLook(std::string_view feature) {
    return FeatureHas(feature, "Plate") || FeatureHas(feature, "Color") || FeatureHas(feature, "BackGround");
  }
  static bool IsPowerUp(std::string_view feature) {
    return FeatureHas(feature, "MaxAway") || FeatureHas(feature, "BoxTime") || FeatureHas(feature, "BoxLv");
  }

  // Free-draw flags: none, then IsFreeGacha1, then both.
  static void AdvanceFreeGachaFlags();

  // ---- "new item" markers of this run (memory only)
  static void AddNewItemTip(std::string_view feature, const std::string& id);
  static void ClearNewItems(std::string_view key);
  // The list of that key; an unknown key has an always-empty list.
  static const std::vector<std::string>& NewItems(std::string_view key);
  static bool HaveNewPlate() { return !NewPalte.empty(); }
  static bool HaveNewColor() { return !NewColor.empty(); }
  static bool HaveNewBack() { return !NewBack.empty(); }
  static bool HaveNewCatParts() { return !NewCatParts.empty(); }
  static bool HaveNewPlateItem(const std::string& id);
  static bool HaveNewColorItem(const std::string& id);
  static bool HaveNewBackItem(const std::string& id);
  static bool HaveNewCatPartsItem(const std::string& id);

  // Empties the markers and IsInit; tests start from a fresh run with it.
  static void ResetForTests();

  static inline std::vector<std::string> NewPalte;
  static inline std::vector<std::string> NewColor;
  static inline std::vector<std::string> NewBack;
  static inline std::vector<std::string> NewCatParts;

 private:
  struct MachinePools;
  static std::vector<std::string>* NewItemList(std::string_view key);
};
