/*
 * Supplies the dump's values for the play field, start-up, boosts and tutorial. One helper lists
 * the key and method pairs, and both the constructor and the destructor run through it. The
 * methods store nothing: they read static state or singletons when called and return JSON text.
 * Subsystems that may not exist yet are tested with HasInstance before Instance is used, so a dump
 * can be taken before the main scene is up.
 */
#include "game/automation/PlayFieldDumpProviders.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "content/resources/LoadingBar.h"
#include "engine/core/Time.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/automation/AutomationDump.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/box/eBoxClonerNowState.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/tutorial/TutorialNames.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"

namespace {

// This is JSON text, not a null pointer: the methods return it as the value of a key whose
// subsystem is missing.
constexpr const char* kNull = "null";

// Hands every key with its provider to f, so registering and unregistering list the same pairs.
template <class F>
void ForEachKey(PlayFieldDumpProviders* self, F&& f) {
  // A new key belongs in this list, where registering and unregistering both pick it up; the
  // bindings hold self, so they must be removed before that object goes.
  f("loader", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Loader));
  f("counters", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Counters));
  f("field", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Field));
  f("cloner", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Cloner));
  f("boosts", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Boosts));
  f("tutorial", ENGINE_BIND(std::string(), self, PlayFieldDumpProviders, Tutorial));
}

}  // namespace

PlayFieldDumpProviders::PlayFieldDumpProviders() {
  ForEachKey(this, [](const char* key, AutomationDump::Provider provider) {
    // The provider arrives by value and is handed on, so it can be moved.
    AutomationDump::Register(key, std::move(provider));
  });
}

PlayFieldDumpProviders::~PlayFieldDumpProviders() {
  ForEachKey(this, [](const char* key, const AutomationDump::Provider& provider) {
    AutomationDump::Unregister(key, provider);
  });
}

std::string PlayFieldDumpProviders::Loader() const {
  // These are static reads, so the key has a value without an instance check.
  return nlohmann::json{{"initializing", SceneLoader::Initializing},
                        {"userLogin", SceneLoader::UserLogin},
                        {"overlayActive", SceneLoader::OverlayActive()},
                        {"progress", LoadingBar::Progress()}}
      .dump();
}

std::string PlayFieldDumpProviders::Counters() const {
  if (!ValueSystem::HasInstance()) return kNull;
  const ValueSystem& values = *ValueSystem::Instance();
  return nlohmann::json{{"level", values.Level()},     {"exp", values.Exp()},
                        {"money", values.Money()},     {"moneyPer", values.MoneyPer()},
                        {"freeGem", values.FreeGem()}, {"buyGem", values.BuyGem()}}
      .dump();
}

std::string PlayFieldDumpProviders::Field() const {
  // DumpJson's text goes out as it is, without being parsed or wrapped again.
  return PlatformManager::HasInstance() ? PlatformManager::Instance()->DumpJson() : kNull;
}

std::string PlayFieldDumpProviders::Cloner() const {
  if (!GameSystem::HasInstance()) return kNull;
  const BoxCloner* cloner = GameSystem::Instance()->boxCloner.Get();
  // A live GameSystem may still have no cloner assigned, so the reference needs its own test after
  // the instance check.
  if (!cloner) return kNull;
  return nlohmann::json{{"state", BoxClonerNowStateName(cloner->BoxClonerNowState)},
                        {"timer", cloner->CloneTimer()},
                        {"active", cloner->Active()}}
      .dump();
}

std::string PlayFieldDumpProviders::Boosts() const {
  PlayerDataSystem& record = *PlayerDataSystem::Instance();
  // The end times come from the stored record, which does not depend on GameSystem. The two run
  // flags start as false so that the object has the same keys before and after the main scene
  // exists.
  nlohmann::json boosts = {{"speedUpEnd", record.GetSpeedUpEndTime().ToIso8601()},
                           {"profit5XEnd", record.GetProfit5XEndTime().ToIso8601()},
                           {"run2X", false},
                           {"runProfit5X", false},
                           // 0 while a rewarded video covers the screen: game time stands still then.
                           {"timeScale", engine::Time::timeScale()}};
  if (GameSystem::HasInstance()) {
    // Overwrites the defaults with the live flags; a stored end time alone does not tell whether
    // the boost runs.
    boosts["run2X"] = GameSystem::Instance()->IsRun2X();
    boosts["runProfit5X"] = GameSystem::Instance()->IsRunProfit5X();
  }
  return boosts.dump();
}

std::string PlayFieldDumpProviders::Tutorial() const {
  const TutorialSystem& tutorial = *TutorialSystem::Instance();
  return nlohmann::json{{"step", TutorialNames::StepName(tutorial.CurrStep())},
                        {"tips", TutorialNames::TipNames(tutorial.FeatureTip())}}
      .dump();
}
