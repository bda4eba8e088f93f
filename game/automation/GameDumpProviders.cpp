#include "game/automation/GameDumpProviders.h"

#include <nlohmann/json.hpp>

#include "content/ui/UIStation.h"
#include "content/ui/UiLineUp.h"
#include "content/ui/eUI.h"
#include "engine/app/Engine.h"
#include "engine/time/GameClock.h"
#include "framework/save/PlayerDataJson.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/automation/AutomationDump.h"
#include "game/automation/MemoryReport.h"

GameDumpProviders::GameDumpProviders(engine::Engine& engine) : engine_(engine) {
  AutomationDump::Register("frame", ENGINE_BIND(std::string(), this, GameDumpProviders, Frame));
  AutomationDump::Register("now", ENGINE_BIND(std::string(), this, GameDumpProviders, Now));
  AutomationDump::Register("scene", ENGINE_BIND(std::string(), this, GameDumpProviders, Scene));
  AutomationDump::Register("record", ENGINE_BIND(std::string(), this, GameDumpProviders, Record));
  AutomationDump::Register("popups", ENGINE_BIND(std::string(), this, GameDumpProviders, Popups));
  AutomationDump::Register("memory", ENGINE_BIND(std::string(), this, GameDumpProviders, Memory));
}

GameDumpProviders::~GameDumpProviders() {
  AutomationDump::Unregister("frame", ENGINE_BIND(std::string(), this, GameDumpProviders, Frame));
  AutomationDump::Unregister("now", ENGINE_BIND(std::string(), this, GameDumpProviders, Now));
  AutomationDump::Unregister("scene", ENGINE_BIND(std::string(), this, GameDumpProviders, Scene));
  AutomationDump::Unregister("record", ENGINE_BIND(std::string(), this, GameDumpProviders, Record));
  AutomationDump::Unregister("popups", ENGINE_BIND(std::string(), this, GameDumpProviders, Popups));
  AutomationDump::Unregister("memory", ENGINE_BIND(std::string(), this, GameDumpProviders, Memory));
}

// What the process holds now, as the memory report gives it.
std::string GameDumpProviders::Memory() const { return MemoryReport::Json(); }

std::string GameDumpProviders::Frame() const { return std::to_string(engine_.FramesRun()); }

std::string GameDumpProviders::Now() const {
  // Going through a json value adds the quotes and escapes that make the date-time text a valid
  // JSON string.
  return nlohmann::json(engine::GameClock().Now().ToIso8601()).dump();
}

std::string GameDumpProviders::Scene() const { return std::to_string(engine_.world().ActiveSceneIndex()); }

// The record exactly as a save would write it; null when it cannot be written.
std::string GameDumpProviders::Record() const {
  std::string error;
  // The error text is dropped here; a failed write shows up in the dump as the JSON literal null.
  return PlayerDataJson::Write(PlayerDataSystem::Instance()->Record(), error).value_or("null");
}

// The popups that are open and those waiting in the popup line, by eUI member name, in id order.
std::string GameDumpProviders::Popups() const {
  nlohmann::json open = nlohmann::json::array(), queued = nlohmann::json::array();
  for (const auto& [ui, popup] : UIStation::collection)
    if (UIStation::IsOpen(ui)) open.push_back(ToName(ui));
  // The line: busy while entries wait or are open; waitingSince the game time (s) since which entries
  // have waited with no popup open, null while it is idle or a popup is open.
  nlohmann::json line{{"busy", false}, {"waitingSince", nullptr}};
  if (UIStation::HasInstance()) {
    const UIStation* station = UIStation::Instance();
    if (const auto& lineUp = station->uiLineUp) {
      for (const auto& [id, entry] : lineUp->actions) queued.push_back(ToName(static_cast<eUI>(id)));
    }
    line["busy"] = station->LineBusy();
    if (const auto since = station->LineWaitingSince()) line["waitingSince"] = *since;
  }
  return nlohmann::json{{"open", open}, {"queued", queued}, {"line", line}}.dump();
}
