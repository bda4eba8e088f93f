#include "game/automation/GameDumpProviders.h"

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/time/GameClock.h"
#include "game/automation/AutomationDump.h"

GameDumpProviders::GameDumpProviders(engine::Engine& engine) : engine_(engine) {
  AutomationDump::Register("frame", ENGINE_BIND(std::string(), this, GameDumpProviders, Frame));
  AutomationDump::Register("now", ENGINE_BIND(std::string(), this, GameDumpProviders, Now));
  AutomationDump::Register("scene", ENGINE_BIND(std::string(), this, GameDumpProviders, Scene));
  // "record" goes here once the save system owns a live PlayerData: its provider returns
  // PlayerDataJson::Write(<the live record>, error), the exact text a save writes, or "null" when
  // writing fails.
}

GameDumpProviders::~GameDumpProviders() {
  AutomationDump::Unregister("frame", ENGINE_BIND(std::string(), this, GameDumpProviders, Frame));
  AutomationDump::Unregister("now", ENGINE_BIND(std::string(), this, GameDumpProviders, Now));
  AutomationDump::Unregister("scene", ENGINE_BIND(std::string(), this, GameDumpProviders, Scene));
}

std::string GameDumpProviders::Frame() const { return std::to_string(engine_.FramesRun()); }

std::string GameDumpProviders::Now() const {
  return nlohmann::json(engine::GameClock().Now().ToIso8601()).dump();
}

std::string GameDumpProviders::Scene() const { return std::to_string(engine_.world().ActiveSceneIndex()); }
