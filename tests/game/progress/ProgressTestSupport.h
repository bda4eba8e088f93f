#pragma once
// Shared set-up of the progress tests: a headless engine standing in the
// main scene (stage 1), an empty in-memory preference store and a virtual
// clock, a new player record loaded with the game's record rules, content
// tables given as JSON text, a popup canvas carrying the popup station, and
// the progress components registered so the shipped popup templates build.
// Everything is put back afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UITemplateRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/template/Template.h"
#include "engine/time/GameClock.h"
#include "engine/time/VirtualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/SLMaster.h"
#include "game/boot/GamePopups.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/ProgressComponents.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"
#include "support/HeadlessEngine.h"

namespace progresstest {

// Experience needs of levels 1 to 3 and 35; every other level needs 0.
inline constexpr const char* kExpTable =
    R"({"1": {"Exp": 10}, "2": {"Exp": 20}, "3": {"Exp": 30}, "35": {"Exp": 50}})";
// "19011" is a counted power-up, "12010" a one-off platform, and counts stop at 1000.
inline constexpr const char* kItemTable = R"({
  "1": {"LocalName": "Coin"},
  "19011": {"LocalName": "MaxAway", "Rank": 2, "Feature": "MaxAway"},
  "19012": {"LocalName": "BoxTime", "Rank": 1, "Feature": "BoxTime"},
  "19013": {"LocalName": "BoxLv", "Rank": 0, "Feature": "BoxLv"},
  "12010": {"LocalName": "Plate", "Feature": "Plate", "Only": 1}
})";
inline constexpr const char* kValueTable =
    R"({"Common": {"MaxMoney": 1000, "SpeedUpLimitSecond": 3600, "MaxLevel": 40}})";
inline constexpr const char* kCatTable = R"({
  "Cat1_1": {"Asset": "Cat1_1", "LocalName": "Cat1_1_Name", "Stage": 1, "Level": 1, "Next": "Cat1_2", "Exp": 1, "Cost": 100},
  "Cat1_2": {"Asset": "Cat1_2", "LocalName": "Cat1_2_Name", "Stage": 1, "Level": 2, "Next": "Cat1_3", "Exp": 2, "Cost": 250},
  "Cat1_3": {"Asset": "Cat1_3", "LocalName": "Cat1_3_Name", "Stage": 1, "Level": 3, "Next": "Cat1_4", "Exp": 3, "Cost": 600},
  "Cat1_4": {"Asset": "Cat1_4", "Stage": 1, "Level": 4, "Next": "Cat1_5"},
  "Cat1_5": {"Asset": "Cat1_5", "Stage": 1, "Level": 5, "Next": "Cat1_6"},
  "Cat1_6": {"Asset": "Cat1_6", "Stage": 1, "Level": 6, "Next": "Cat1_7"},
  "Cat1_7": {"Asset": "Cat1_7", "Stage": 1, "Level": 7, "Next": "Cat1_8"},
  "Cat1_8": {"Asset": "Cat1_8", "Stage": 1, "Level": 8, "Next": "Cat1_9"},
  "Cat1_9": {"Asset": "Cat1_9", "Stage": 1, "Level": 9, "Next": "Cat1_10"},
  "Cat1_10": {"Asset": "Cat1_10", "Stage": 1, "Level": 10}
})";
// Two chains (tap the cloner 2 then 5 times; own 3 kinds) and a single merge achievement.
inline constexpr const char* kAchievementTable = R"({
  "click_1": {"Type": 1, "Rank": 1, "Times": 2, "ProfitType": 101, "ProfitValue": 5, "Next": "click_2"},
  "cats_1": {"Type": 2, "Rank": 1, "Times": 3, "ProfitType": 1, "ProfitValue": 100},
  "click_2": {"Type": 1, "Rank": 2, "Times": 5, "ProfitType": 101, "ProfitValue": 10},
  "merge_1": {"Type": 11, "Rank": 1, "Times": 1, "ProfitType": 1, "ProfitValue": 50}
})";

template <class T>
void PutTable(const std::string& text) {
  ResourceStation::tables[engine::TypeName<T>()] = std::make_unique<T>(text);
}

// A shipped template of the ui bundle.
inline std::string UiTemplateText(const std::string& name) {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../../assets/bundles/ui" / (name + ".json");
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", {});
    engine.world().LoadScene(1);
    engine.RunFrame();

    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    engine::InstallGameClock(&clock_);
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerPrefsSystem::SetIsDelete(false);
    SLMaster::SetUseFileSaves(false);
    SceneLoader::Reset();
    SceneLoader::Initializing = false;
    TutorialSystem::Instance()->ResetForTests();

    ResourceStation::ResetForTests();
    PutTable<ExpTable>(kExpTable);
    PutTable<ItemTable>(kItemTable);
    PutTable<ValueTable>(kValueTable);
    PutTable<CatTable>(kCatTable);
    PutTable<AchievementTable>(kAchievementTable);

    PlayerDataSystem::Instance()->SetRules(std::make_shared<GamePlayerDataRules>());
    PlayerDataSystem::Instance()->Initialize();

    UIStation::ResetForTests();
    UITemplateRegistration::Register();
    RegisterProgressComponents();
    RegisterGamePopups();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystems::EventSystem>();
    auto* canvasObject = engine::GameObject::Create("PopupCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::UI::CanvasScaler>();
    canvasObject->AddComponent<engine::UI::GraphicRaycaster>();
    station_ = canvasObject->AddComponent<UIStation>();
  }

  ~ProgressTest() override {
    UIStation::ResetForTests();
    TutorialSystem::Instance()->ResetForTests();
    PlayerDataSystem::Instance()->SetRules(nullptr);
    ResourceStation::ResetForTests();
    SceneLoader::Reset();
    PlayerPrefsSystem::SetIsNewData(false);
    engine::InstallGameClock(nullptr);
    engine::InstallPreferences(nullptr);
  }

  // Files a shipped popup template with the station, as its preload would.
  static void FilePopupTemplate(const std::string& name) {
    UIStation::popupuis[name] =
        std::make_shared<const engine::TemplateData>(engine::Template::Parse(UiTemplateText(name), name));
  }

  // Feature tips as a loaded record would hand them to the tutorial.
  static void SetTips(eFeatureTip tips) {
    PlayerData data;
    data.FeatureTip = tips;
    TutorialSystem::Instance()->Initialize(data);
  }

  void RunFrames(int frames) { test::RunFrames(engine, frames); }

  static PlayerDataSystem& Record() { return *PlayerDataSystem::Instance(); }

  engine::Engine engine{test::HeadlessConfig()};
  engine::VirtualClock clock_{engine::DateTime::FromParts(2020, 5, 1, 10, 0, 0, 0, 8 * 60)};
  UIStation* station_ = nullptr;

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace progresstest
