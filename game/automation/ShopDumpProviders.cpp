/*
 * Answers the automation dump's three keys for the shop, the offers and the gift popup with JSON
 * text. The constructor registers one bound member function per key and the destructor unregisters
 * the same pairs, both through ForEachKey, so the key list is written once. Each call reads
 * current state without building a popup: it looks the popup up with Built and, where that finds
 * nothing, falls back to the player record or to fixed values.
 */
#include "game/automation/ShopDumpProviders.h"

#include <nlohmann/json.hpp>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "engine/time/GameClock.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/automation/AutomationDump.h"
#include "game/daily/gift/PopupGift.h"
#include "game/field/GameSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/PopupAdsFreeGem.h"
#include "game/progress/offers/PopupNoobPack.h"
#include "game/progress/shop/PopupShop.h"
#include "game/progress/shop/ShopElement.h"
#include "game/progress/shop/ShopRules.h"

namespace {

using Json = nlohmann::ordered_json;

// Makes the delegates anew on each call, so the destructor passes ones bound to the same object
// and methods as at registration without storing them. A key added here is covered on both sides.
template <class F>
void ForEachKey(ShopDumpProviders* self, F&& f) {
  f("shop", ENGINE_BIND(std::string(), self, ShopDumpProviders, Shop));
  f("offers", ENGINE_BIND(std::string(), self, ShopDumpProviders, Offers));
  f("gift", ENGINE_BIND(std::string(), self, ShopDumpProviders, Gift));
}

// A built popup of that identity, without building one.
template <class P>
P* Built(eUI ui) {
  const auto it = UIStation::collection.find(ui);
  // dynamic_cast passes a null pointer through and gives null for a popup of another class, so
  // callers have one null to test.
  return it == UIStation::collection.end() ? nullptr : dynamic_cast<P*>(it->second.Get());
}

// Both sources of rows go through here, so a script sees the same fields in the same order whether
// or not the shop was built.
Json Row(const std::string& id, int level, eShopRowKind kind, std::int64_t price, bool discount,
         bool pressable) {
  return Json{{"id", id},       {"level", level},       {"kind", std::string(ShopRules::KindName(kind))},
              {"price", price}, {"discount", discount}, {"pressable", pressable}};
}

// The rows as the shop would show them, for a shop not built yet.
Json RowsFromRules() {
  Json rows = Json::array();
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const std::int64_t maxMoney = ResourceStation::LoadJson<ValueTable>()->MaxMoney();
  const int maxCat = record->GetMaxCatLv();
  // The running ValueSystem's balance goes before the record's, which is read only when no
  // ValueSystem exists.
  const std::int64_t money =
      ValueSystem::HasInstance() ? ValueSystem::Instance()->Money() : record->GetMoney();
  // Read without creating the cats' purchase entries: a dump changes nothing in the record.
  const auto& stages = record->Record().StageDatas;
  const auto stage = stages.find(GameSystem::NowStage());
  for (const std::string& id : ShopRules::CatsOnSale(*cats, GameSystem::NowStage())) {
    const int level = cats->Level(id);
    const eShopRowKind kind = ShopRules::RowKind(level, maxCat);
    // Keeps its default values when the stage or the cat has no entry, and the prices below are
    // then worked out from those.
    CatBuyState state;
    if (stage != stages.end())
      if (const auto it = stage->second.CatBuyStates.find(id); it != stage->second.CatBuyStates.end())
        state = it->second;
    const bool discount = state.HaveDiscount;
    const std::int64_t moneyCost = ShopRules::Charged(
        PlayerDataSystem::MoneyCostOf(static_cast<double>(cats->Cost(id)), state.MoneyTimes), discount,
        maxMoney);
    const std::int64_t gemCost =
        ShopRules::Charged(PlayerDataSystem::GemCostOf(level, state.GemTimes), discount, maxMoney);
    // Only a Gem row shows the gem price; the other kinds show the money price. Pressable is given
    // the money cost for every kind, which is why both costs are worked out for each row.
    rows.push_back(Row(id, level, kind, kind == eShopRowKind::Gem ? gemCost : moneyCost, discount,
                       ShopRules::Pressable(kind, money, moneyCost)));
  }
  return rows;
}

}  // namespace

ShopDumpProviders::ShopDumpProviders() {
  ForEachKey(this, [](const char* key, AutomationDump::Provider provider) {
    AutomationDump::Register(key, std::move(provider));
  });
}

ShopDumpProviders::~ShopDumpProviders() {
  ForEachKey(this, [](const char* key, const AutomationDump::Provider& provider) {
    AutomationDump::Unregister(key, provider);
  });
}

std::string ShopDumpProviders::Shop() const {
  // The JSON literal null, not an empty text, so the answer still parses before the game system
  // exists.
  if (!GameSystem::HasInstance()) return "null";
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime target = record->GetGiftTargetTime();
  Json shop{{"open", UIStation::IsOpen(eUI::Shop)},
            {"giftDue", ShopRules::GiftDue(engine::GameClock().Now(), target)},
            {"giftTarget", target.ToIso8601()}};
  const PopupShop* popup = Built<PopupShop>(eUI::Shop);
  // A popup can be in the collection before its rows are built; the rules answer then too.
  if (popup && popup->RowsBuilt()) {
    Json rows = Json::array();
    for (const auto& ref : popup->ShopElements())
      if (const ShopElement* row = ref.Get())
        rows.push_back(Row(row->ID(), row->Level(), row->Kind(), row->ShownPrice(), row->HaveDiscount(),
                           row->Pressable()));
    shop["rows"] = std::move(rows);
  } else {
    shop["rows"] = RowsFromRules();
  }
  return shop.dump();
}

std::string ShopDumpProviders::Offers() const {
  Json offers{{"rewardGem", nullptr},
              {"noobPackState", PlayerDataSystem::Instance()->GetBuyNoobPackState()},
              {"canBuyNoobPack", PopupNoobPack::CanBuyNoobPack()}};
  // Stays null both when the popup was not built and when it is built but RewardGem holds nothing.
  if (const PopupAdsFreeGem* gem = Built<PopupAdsFreeGem>(eUI::PopupAdsFreeGem); gem && gem->RewardGem)
    offers["rewardGem"] = *gem->RewardGem;
  return offers.dump();
}

std::string ShopDumpProviders::Gift() const {
  const PopupGift* gift = Built<PopupGift>(eUI::Gift);
  // The same six keys as below, so a path in a script resolves before the popup was built.
  if (!gift)
    return Json{{"open", false},  {"boxType", "None"},     {"id", ""},
                {"parameter", 0}, {"upgradeShown", false}, {"playing", false}}
        .dump();
  // A built popup may be closed, so it is asked whether it is open.
  return Json{{"open", gift->IsOpen()},
              {"boxType", std::string(ToName(gift->BoxType))},
              {"id", gift->id},
              {"parameter", gift->parameter},
              {"upgradeShown", gift->UpgradeShown()},
              {"playing", gift->IsPlaying}}
      .dump();
}
