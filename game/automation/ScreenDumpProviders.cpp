/*
 * Supplies four dump keys about menus and settings by asking the objects that own the state and
 * turning the answers into JSON text. Construction registers one bound method per key with
 * AutomationDump and destruction takes the same bindings out again, so the object must outlive any
 * dump that uses them. Nothing is cached: each method reads the current state when it is called.
 */
#include "game/automation/ScreenDumpProviders.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "content/ui/UISystem.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/prefs/eLanguage.h"
#include "game/automation/AutomationDump.h"
#include "game/collection/ShareControl.h"
#include "game/progress/AchievementManager.h"
#include "game/screen/CatHandMenu.h"

namespace {

// A provider must return JSON text, so "no state" is the word null and not an empty string, which
// would not parse.
constexpr const char* kNull = "null";

// The one list of keys and bindings, walked by both constructor and destructor. Unregister removes
// a provider if it equals the one given, so both sides must build the same binding for a key; a
// key added here is covered on both.
template <class F>
void ForEachKey(ScreenDumpProviders* self, F&& f) {
  f("handMenu", ENGINE_BIND(std::string(), self, ScreenDumpProviders, HandMenu));
  f("achievements", ENGINE_BIND(std::string(), self, ScreenDumpProviders, Achievements));
  f("prefs", ENGINE_BIND(std::string(), self, ScreenDumpProviders, Prefs));
  f("share", ENGINE_BIND(std::string(), self, ScreenDumpProviders, Share));
}

const char* StateName(eAchievementState state) {
  switch (state) {
    case eAchievementState::Processing:
      return "Processing";
    case eAchievementState::Achieved:
      return "Achieved";
    case eAchievementState::Completed:
      return "Completed";
  }
  // Reached for a value outside the three named states, so that the function still returns a valid
  // string.
  return "Processing";
}

}  // namespace

ScreenDumpProviders::ScreenDumpProviders() {
  ForEachKey(this, [](const char* key, AutomationDump::Provider provider) {
    AutomationDump::Register(key, std::move(provider));
  });
}

ScreenDumpProviders::~ScreenDumpProviders() {
  ForEachKey(this, [](const char* key, const AutomationDump::Provider& provider) {
    AutomationDump::Unregister(key, provider);
  });
}

std::string ScreenDumpProviders::HandMenu() const {
  // Asking for the hub would make one where the main scene is not up.
  if (!UISystem::HasInstance()) return kNull;
  // The cast gives null both for an empty reference and for an object of another type, and either
  // one reads null in the dump.
  const auto* menu = dynamic_cast<const CatHandMenu*>(UISystem::Instance()->catHandMenu.Get());
  return menu ? menu->DumpJson() : kNull;
}

std::string ScreenDumpProviders::Achievements() const {
  AchievementManager* manager = AchievementManager::Instance();
  const AchievementTable* table = ResourceStation::LoadJson<AchievementTable>();
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const std::string& id : manager->GetSortedList()) {
    const AchievementData data = table->Data(id);
    // Progress is asked for by type and not by id, so rows that share a type show the same
    // counter, each beside its own target.
    rows.push_back({{"type", static_cast<int>(data.Type)},
                    {"id", id},
                    {"state", StateName(manager->AchievementState(id))},
                    {"progress", manager->NowValue(data.Type)},
                    {"target", data.Times}});
  }
  return rows.dump();
}

std::string ScreenDumpProviders::Prefs() const {
  // A braced list whose items are all pairs starting with a string becomes a JSON object;
  // ordered_json keeps the keys in the order written here.
  return nlohmann::ordered_json{{"IsMuteBGM", PlayerPrefsSystem::IsMuteBGM()},
                                {"IsMuteSound", PlayerPrefsSystem::IsMuteSound()},
                                {"IsRate", PlayerPrefsSystem::IsRate()},
                                {"BackGround", PlayerPrefsSystem::BackGround()},
                                {"IsFreeGacha1", PlayerPrefsSystem::IsFreeGacha1()},
                                {"IsFreeGacha2", PlayerPrefsSystem::IsFreeGacha2()},
                                {"NowLanguage", std::string(ToName(PlayerPrefsSystem::NowLanguage()))}}
      .dump();
}

std::string ScreenDumpProviders::Share() const {
  const ShareOutcome& outcome = ShareControl::LastOutcome();
  return nlohmann::ordered_json{
      {"count", outcome.count}, {"lastPlatform", outcome.lastPlatform}, {"lastPath", outcome.lastPath}}
      .dump();
}
