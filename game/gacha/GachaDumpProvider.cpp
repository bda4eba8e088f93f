/*
 * Reports the gacha's state as JSON text for the automation dump. The constructor and destructor
 * bind and unbind Gacha(), which gathers its values afresh from the UI, the draws and the save
 * data on each call and changes none of them.
 */
#include "game/gacha/GachaDumpProvider.h"

#include <nlohmann/json.hpp>

#include "content/ui/UIStation.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/automation/AutomationDump.h"
#include "game/gacha/GachaDraws.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupGachaStart.h"

namespace {

// The first open screen in this order wins, should more than one be open.
const char* OpenScreen() {
  if (UIStation::IsOpen(eUI::GachaStart)) return "start";
  if (UIStation::IsOpen(eUI::GachaShow)) return "show";
  if (UIStation::IsOpen(eUI::GachaFinal)) return "final";
  return "none";
}

}  // namespace

GachaDumpProvider::GachaDumpProvider() {
  AutomationDump::Register("gacha", ENGINE_BIND(std::string(), this, GachaDumpProvider, Gacha));
}

GachaDumpProvider::~GachaDumpProvider() {
  // Name and bound method must match those given to Register.
  AutomationDump::Unregister("gacha", ENGINE_BIND(std::string(), this, GachaDumpProvider, Gacha));
}

std::string GachaDumpProvider::Gacha() const {
  // A plain json object sorts its keys, so each item prints count, id, isNew, level, while the
  // outer ordered_json keeps the order written below.
  nlohmann::json lastDraw = nlohmann::json::array();
  for (const GachaUIData& item : PopupGachaStart::LastDraw())
    lastDraw.push_back(
        {{"id", item.ID}, {"count", item.NewCount}, {"level", item.NewLevel}, {"isNew", item.IsNew}});
  nlohmann::json newItems = nlohmann::json::array();
  for (std::string_view key : GachaSystem::NewItemKeys)
    for (const std::string& id : GachaSystem::NewItems(key)) newItems.push_back(id);
  return nlohmann::ordered_json{
      {"menuOpen", UIStation::IsOpen(eUI::IAP)},
      {"screen", OpenScreen()},
      {"freeDue", GachaDraws::IsFreeDue()},
      {"freeTarget", PlayerDataSystem::Instance()->GetFreeGachaTargetTime().ToIso8601()},
      {"adShown", GachaDraws::IsAdsGachaOffered()},
      {"lastDraw", lastDraw},
      {"newItems", newItems}}
      .dump();
}
