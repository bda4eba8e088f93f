/*
 * Chooses the items of a gacha draw and remembers which new items to mark. A draw builds a
 * MachinePools, whose constructor filters the machine's three pools through CheckPoolRemove; a
 * roll then picks the slot, and Draw takes an item from that pool or falls back to the others.
 * Pools hold entry ids of the gacha table, while filters, exclusions and results work with the
 * item ids behind them. The filters read the player's record and the free-draw flags, so the same
 * machine can offer different pools from one draw to the next.
 */
#include "game/gacha/GachaSystem.h"

#include <algorithm>
#include <set>
#include <utility>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/tables/GachaMachineTable.h"
#include "content/tables/GachaTable.h"
#include "content/tables/ItemTable.h"
#include "engine/core/Random.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"

using Orvane::Framework::OVLog;

namespace {

// The highest cat level below which only cat parts are drawn.
constexpr int kLateKindsCatLevel = 5;
// Items above this level are at the maximum and never drawn again.
constexpr int kMaxDrawnLevel = 4;

// The step from a pool entry to the item it stands for. The random pick is among entries, so an
// item named by two of them is twice as likely as an item named by one.
std::string ItemOf(const std::string& entry) {
  return ResourceStation::LoadJson<GachaTable>()->ItemID(entry);
}

// Cat parts match neither test, so they stay in a pool from which the late kinds are removed.
bool IsLateKind(const std::string& item) {
  const std::string feature = ResourceStation::LoadJson<ItemTable>()->Feature(item);
  return GachaSystem::IsPowerUp(feature) || GachaSystem::IsPlatformLook(feature);
}

// The cat parts worn by the cats the player has ever owned.
std::set<std::string> OwnedCatParts() {
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  std::set<std::string> parts;
  for (const std::string& cat : PlayerDataSystem::Instance()->GetCatHave())
    for (const std::string& part : {cats->Decoration1(cat), cats->Decoration2(cat), cats->Decoration3(cat)})
      if (!part.empty()) parts.insert(part);
  return parts;
}

// The drop test receives the item id, not the entry. The entries that stay keep their table order,
// which a seeded run needs to pick the same items again.
template <class Drop>
void RemoveIf(std::vector<std::string>& pool, Drop drop) {
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&drop](const std::string& entry) { return drop(ItemOf(entry)); }),
             pool.end());
}

// Without a ValueSystem the total is put together from the saved record, free and bought gems
// added.
std::int64_t GemsHeld() {
  if (ValueSystem::HasInstance()) return ValueSystem::Instance()->TotalGem();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  return record->GetFreeGem() + record->GetBuyGem();
}

}  // namespace

// The three filtered pools of one machine, which a batch draws from in turn.
struct GachaSystem::MachinePools {
  std::string machine;
  std::array<int, 3> numbers{};
  std::array<int, 3> weights{};
  std::array<std::vector<std::string>, 3> pools;

  MachinePools(std::string_view id, bool isFree) : machine(id) {
    const GachaMachineTable* table = ResourceStation::LoadJson<GachaMachineTable>();
    numbers = {table->Gacha1Pool(machine), table->Gacha2Pool(machine), table->Gacha3Pool(machine)};
    weights = {table->Gacha1PoolPercent(machine), table->Gacha2PoolPercent(machine),
               table->Gacha3PoolPercent(machine)};
    // All three pools are filtered up front, whichever is rolled later, because Draw may have to
    // fall back to any of them.
    for (std::size_t i = 0; i < pools.size(); ++i)
      pools[i] = CheckPoolRemove(PoolEntries(numbers[i]), isFree);
  }

  int Roll() const { return RandomGachaPool(weights[0], weights[1], weights[2]); }

  // An item of the slot's pool (1 to 3); when that pool has nothing left, of the machine's other pools,
  // the common third one first. "" (logged) when none can serve.
  std::string Draw(int slot, const std::vector<std::string>* exclude) {
    const int chosen = std::clamp(slot, 1, 3);
    // The chosen slot comes first and is skipped when it turns up again: slot 2 tries 2, 3, 1 and
    // slot 3 tries 3, 2, 1.
    const std::array<int, 4> order = {chosen, 3, 2, 1};
    for (std::size_t i = 0; i < order.size(); ++i) {
      const int candidate = order[i];
      if (i > 0 && candidate == chosen) continue;
      std::vector<std::string>& pool = pools[static_cast<std::size_t>(candidate - 1)];
      // This can shrink the pool for good when exclude is given, so the following draws of a batch
      // work on what is left. An empty answer moves on to the next candidate.
      std::string item = RandomGacha(pool, exclude);
      if (item.empty()) continue;
      if (candidate != chosen)
        OVLog::WarnFormat("GachaSystem: pool {0} of {1} has nothing to give, drawn from pool {2} instead",
                          numbers[static_cast<std::size_t>(chosen - 1)], machine,
                          numbers[static_cast<std::size_t>(candidate - 1)]);
      return item;
    }
    OVLog::ErrorFormat("GachaSystem: no pool of {0} has anything the player may receive; the draw is refused",
                       machine);
    return {};
  }
};

void GachaSystem::Init() {
  ResourceStation::LoadJson<GachaTable>();
  ResourceStation::LoadJson<GachaMachineTable>();
  ResourceStation::LoadJson<ItemTable>();
  ResourceStation::LoadJson<CatTable>();
  IsInit = true;
}

// ---------------------------------------------------------------- draws

std::string GachaSystem::Gem_Machine1_Gacha() { return Gem_Machine1_Gacha(GemsHeld()); }

std::string GachaSystem::Gem_Machine1_Gacha(std::int64_t gemsLeft) {
  if (!IsInit) Init();
  MachinePools machine(Gem_Machine1_ID, false);
  // A hoarder skips the roll and starts at the third pool; the other pools still serve when that
  // one is empty.
  if (ITS_OVER_NINE_THOUSAAAAAAAAAAAAAAAAAAAAAAAAAND(gemsLeft)) return machine.Draw(3, nullptr);
  const int roll = machine.Roll();
  // A roll of 0, beyond the sum of the weights, counts as slot 3.
  return machine.Draw(roll == 1 ? 1 : roll == 2 ? 2 : 3, nullptr);
}

std::vector<std::string> GachaSystem::Gem_Machine10_Gacha(std::int64_t gemsLeft) {
  if (!IsInit) Init();
  // One set of pools serves the whole batch. The draws change nothing in the player's record, so
  // filtering again for each item would give the same pools.
  MachinePools machine(Gem_Machine10_ID, false);
  const bool hoard = ITS_OVER_NINE_THOUSAAAAAAAAAAAAAAAAAAAAAAAAAND(gemsLeft);
  std::vector<std::string> items;
  for (int i = 0; i < 10; ++i) {
    // A roll beyond the weights' sum goes to the last pool, as on the other machines.
    const int roll = hoard ? 3 : machine.Roll();
    // Passing the items drawn so far keeps a single-copy item from coming twice: the record does
    // not know about it yet, so the ownership filter cannot catch it.
    std::string item = machine.Draw(roll == 0 ? 3 : roll, &items);
    // All or nothing: if the seventh item cannot be drawn, the six before it are dropped as well,
    // and the caller sees an empty list rather than a short one.
    if (item.empty()) return {};
    items.push_back(std::move(item));
  }
  return items;
}

std::string GachaSystem::Gem_Machine10Bonus_Gacha(const std::vector<std::string>& ten,
                                                  std::int64_t gemsLeft) {
  if (!IsInit) Init();
  MachinePools machine(Gem_Machine10Bonus_ID, false);
  if (ITS_OVER_NINE_THOUSAAAAAAAAAAAAAAAAAAAAAAAAAND(gemsLeft)) {
    // The hoarder's pool is not one of the machine's three, so it is loaded and filtered here by
    // the same rules. Only when it gives nothing do the machine's own pools take over, the third
    // one first.
    std::vector<std::string> hoardPool = CheckPoolRemove(PoolEntries(HoardBonusPool), false);
    if (std::string item = RandomGacha(hoardPool, nullptr); !item.empty()) return item;
    OVLog::WarnFormat("GachaSystem: bonus pool {0} has nothing to give, drawn from the machine's pools",
                      HoardBonusPool);
    return machine.Draw(3, nullptr);
  }
  const int roll = machine.Roll();
  // Here a roll of 0 goes to the second pool, not to the third as in the other draws.
  return machine.Draw(roll == 1 ? 1 : roll == 3 ? 3 : 2, &ten);
}

std::vector<std::string> GachaSystem::Gem_Machine10_AddBonus_Gacha(std::int64_t gemsLeft) {
  // The ten are drawn first because the bonus draw takes them as input; the bonus item is the last
  // of the list.
  std::vector<std::string> items = Gem_Machine10_Gacha(gemsLeft);
  if (items.empty()) return {};
  std::string bonus = Gem_Machine10Bonus_Gacha(items, gemsLeft);
  if (bonus.empty()) return {};
  items.push_back(std::move(bonus));
  return items;
}

std::string GachaSystem::Free_Machine_Gacha() {
  if (!IsInit) Init();
  MachinePools machine(Free_Machine1_ID, true);
  // The flags are only read here. Until AdvanceFreeGachaFlags is called, a repeated draw follows
  // the same rule again. The fixed slot is a preference: an empty pool still gives way to the
  // others.
  const bool first = PlayerPrefsSystem::IsFreeGacha1(), second = PlayerPrefsSystem::IsFreeGacha2();
  // The first free draw ever comes from the third pool, the second from the second.
  if (!first && !second) return machine.Draw(3, nullptr);
  if (first && !second) return machine.Draw(2, nullptr);
  const int roll = machine.Roll();
  return machine.Draw(roll == 1 ? 1 : roll == 2 ? 2 : 3, nullptr);
}

std::string GachaSystem::Epic_Machine_Gacha() {
  if (!IsInit) Init();
  MachinePools machine(Epic_Machine1_ID, false);
  // The weights are not consulted: the first pool is tried, then the third, then the second.
  return machine.Draw(1, nullptr);
}

// ---------------------------------------------------------------- steps

std::vector<std::string> GachaSystem::PoolEntries(int pool) {
  return ResourceStation::LoadJson<GachaTable>()->PoolGacha(pool);
}

// Works on its own copy of the pool and may return it empty. Each rule only removes, so an entry
// has to pass all of them to stay.
std::vector<std::string> GachaSystem::CheckPoolRemove(std::vector<std::string> pool, bool isFree) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  // RemoveHaveOnly
  RemoveIf(pool, [record](const std::string& item) { return record->HaveOnlyItem(item); });
  // RemoveNoHaveCat
  const std::set<std::string> ownedParts = OwnedCatParts();
  RemoveIf(pool, [items, &ownedParts](const std::string& item) {
    // Items of other kinds pass this rule untouched; a cat part stays only if an owned cat wears
    // it.
    return FeatureHas(items->Feature(item), "CatParts") && ownedParts.count(item) == 0;
  });
  // Until both flags are set, the free machine drops the late kinds whatever the cats' level.
  // Afterwards it follows the rule of the other machines: with a highest cat of level 4 they are
  // dropped, with level 5 they stay.
  const bool bothFree = PlayerPrefsSystem::IsFreeGacha1() && PlayerPrefsSystem::IsFreeGacha2();
  if (!isFree || bothFree) {
    // CatMax_Not5_OnlyDecoration
    if (record->GetMaxCatLv() < kLateKindsCatLevel) RemoveIf(pool, IsLateKind);
  } else {
    // FreeGacha1_2_Remove
    RemoveIf(pool, IsLateKind);
  }
  // RemoveMaxLevelItem
  RemoveIf(pool,
           [record](const std::string& item) { return record->CheckStateLevel(item) > kMaxDrawnLevel; });
  return pool;
}

int GachaSystem::RandomGachaPool(int p1, int p2, int p3) {
  // The same answer as a sample of SampleLenght slots holding 1, 2, 3 and then 0, without filling one.
  const int slot = std::clamp(engine::Random::Range(0, SampleLenght), 0, SampleLenght - 1);
  // Weights of 1000, 3000 and 6000 give slots 0 to 999 to pool 1, 1000 to 3999 to pool 2 and the
  // rest to pool 3. With 500, 2000 and 5000, slot 8000 lies beyond the sum of 7500 and gives 0.
  if (slot < p1) return 1;
  if (slot < p1 + p2) return 2;
  if (slot < p1 + p2 + p3) return 3;
  return 0;
}

// The pool is taken by reference and stays reduced after the call. Items that may be owned more
// than once are kept even if exclude names them.
std::string GachaSystem::RandomGacha(std::vector<std::string>& pool,
                                     const std::vector<std::string>* exclude) {
  if (exclude && !exclude->empty()) {
    const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
    RemoveIf(pool, [items, exclude](const std::string& item) {
      return items->Only(item) && std::find(exclude->begin(), exclude->end(), item) != exclude->end();
    });
  }
  // Tested after the exclusion, which may have taken the last entry.
  if (pool.empty()) return {};
  const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  return ItemOf(pool[static_cast<std::size_t>(index)]);
}

bool GachaSystem::ITS_OVER_NINE_THOUSAAAAAAAAAAAAAAAAAAAAAAAAAND(std::int64_t totalGem) {
  return totalGem >= HoardGems;
}

// One step per call. The else matters: without it the first call would set both flags, and the
// draw fixed to the second pool would never come. Once both are set, further calls change nothing.
void GachaSystem::AdvanceFreeGachaFlags() {
  if (!PlayerPrefsSystem::IsFreeGacha1()) {
    PlayerPrefsSystem::SetIsFreeGacha1(true);
  } else if (!PlayerPrefsSystem::IsFreeGacha2()) {
    PlayerPrefsSystem::SetIsFreeGacha2(true);
  }
}

// ---------------------------------------------------------------- markers

std::vector<std::string>* GachaSystem::NewItemList(std::string_view key) {
  // The key has to match exactly, unlike the substring test on features. Each index is tied to the
  // order of NewItemKeys, so reordering that array means changing this mapping too.
  if (key == NewItemKeys[0]) return &NewPalte;
  if (key == NewItemKeys[1]) return &NewColor;
  if (key == NewItemKeys[2]) return &NewBack;
  if (key == NewItemKeys[3]) return &NewCatParts;
  return nullptr;
}

void GachaSystem::AddNewItemTip(std::string_view feature, const std::string& id) {
  // The first matching key takes the id, so it lands in one list at most; a power-up matches none
  // and leaves no marker. The same id added twice is stored twice.
  for (std::string_view key : NewItemKeys) {
    if (!FeatureHas(feature, key)) continue;
    NewItemList(key)->push_back(id);
    return;
  }
}

void GachaSystem::ClearNewItems(std::string_view key) {
  if (std::vector<std::string>* list = NewItemList(key)) list->clear();
}

namespace {
// NewItems returns a reference, so an unknown key needs a list that lives as long as the program.
const std::vector<std::string> kNoItems;

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// The reference is to the live list: a later AddNewItemTip or ClearNewItems shows through it and
// can invalidate iterators taken from it.
const std::vector<std::string>& GachaSystem::NewItems(std::string_view key) {
  const std::vector<std::string>* list = NewItemList(key);
  return list ? *list : kNoItems;
}

bool GachaSystem::HaveNewPlateItem(const std::string& id) { return Holds(NewPalte, id); }
bool GachaSystem::HaveNewColorItem(const std::string& id) { return Holds(NewColor, id); }
bool GachaSystem::HaveNewBackItem(const std::string& id) { return Holds(NewBack, id); }
bool GachaSystem::HaveNewCatPartsItem(const std::string& id) { return Holds(NewCatParts, id); }

// The free-draw flags belong to PlayerPrefsSystem and are not touched, so a test that depends on
// them has to set them itself.
void GachaSystem::ResetForTests() {
  IsInit = false;
  NewPalte.clear();
  NewColor.clear();
  NewBack.clear();
  NewCatParts.clear();
}
