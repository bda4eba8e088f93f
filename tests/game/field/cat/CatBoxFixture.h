#pragma once
// The play field's test bench for cats, boxes and the box cloner: a headless
// engine in the main scene, in-memory preferences, a new player record with
// the game's record rules, the shipped content tables (any of them replaced
// by a fixture), the shipped "Cat", "Box", "Platform" and "BoxCloner"
// templates, small stand-in figures for every cat kind and box type, a
// popup station, and the game system that builds a small tower from a
// fixture generation table: the ground row (4, 0) and the five platforms
// (2, 2), (4, 2), (6, 2), (3, 4), (5, 4). Process state is reset before and
// after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/ColorCodeTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/PlatformTable.h"
#include "content/tables/SlotGiftTable.h"
#include "content/tables/SlotRareTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UITemplateRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerData.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/SLMaster.h"
#include "game/boot/GamePopups.h"
#include "game/field/CatBoxComponents.h"
#include "game/field/GameSystem.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformComponents.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedContent.h"

namespace catbox_test {

using test::ReadFile;
using test::ShippedBundles;

template <class T>
void PutTable(const std::string& text) {
  ResourceStation::tables[engine::TypeName<T>()] = std::make_unique<T>(text);
}

template <class T>
void PutShippedTable() {
  PutTable<T>(ReadFile(ShippedBundles() / "table" / (engine::TypeName<T>() + ".json")));
}

inline void FileTemplate(eBundle bundle, const std::string& name, const std::string& text) {
  ResourceStation::AddTemplate(
      ResourceStation::Key(bundle, name),
      std::make_shared<const engine::TemplateData>(engine::Template::Parse(text, name)));
}

// A stand-in cat figure: the clips the cat plays and one child per decoration slot.
inline constexpr const char* kCatFigure = R"({"name": "Figure", "components": [
  {"type": "SkeletonAnimation", "clips": [{"name": "Idle", "duration": 1, "tracks": []},
                                          {"name": "Speedup", "duration": 1, "tracks": []}]}],
  "children": [{"name": "Hat_i_1"}, {"name": "Scarf_i_2"}, {"name": "Bell_i_3"}]})";
inline constexpr const char* kBoxFigure = R"({"name": "Figure", "components": [
  {"type": "SkeletonAnimation", "clips": [{"name": "Idle", "duration": 1, "tracks": []}]}]})";

// The fixture tower: platform id PF (a plain plate) at every place.
inline constexpr const char* kPlatformTable = R"({"PF": {"PlateID": 1, "Adornment": "0"}})";
inline constexpr const char* kGenerateTable = R"({
  "G0": {"Level": 1, "LocX": 4, "LocY": 0, "PlatformID": "PF", "ColorID": "default"},
  "G1": {"Level": 1, "LocX": 2, "LocY": 2, "PlatformID": "PF", "ColorID": "default"},
  "G2": {"Level": 1, "LocX": 4, "LocY": 2, "PlatformID": "PF", "ColorID": "default"},
  "G3": {"Level": 1, "LocX": 6, "LocY": 2, "PlatformID": "PF", "ColorID": "default"},
  "G4": {"Level": 1, "LocX": 3, "LocY": 4, "PlatformID": "PF", "ColorID": "default"},
  "G5": {"Level": 1, "LocX": 5, "LocY": 4, "PlatformID": "PF", "ColorID": "default"}})";
// A long first level, so experience gains stay visible.
inline constexpr const char* kExpTable = R"({"1": {"Exp": 100000}, "2": {"Exp": 100000}})";

class CatBoxTest : public ::testing::Test {
 protected:
  CatBoxTest() {
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", {});
    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    ResetProcessState();
    PlayerPrefsSystem::SetIsLoading(true);
    SLMaster::SetUseFileSaves(false);

    PutShippedTable<CatTable>();
    PutShippedTable<ItemTable>();
    PutShippedTable<ValueTable>();
    PutShippedTable<ColorCodeTable>();
    PutShippedTable<AchievementTable>();
    PutShippedTable<LocalizationTable>();
    PutShippedTable<SlotRareTable>();
    PutShippedTable<SlotGiftTable>();
    PutTable<ExpTable>(kExpTable);
    PutTable<PlatformTable>(kPlatformTable);
    PutTable<PlatformGenerateTable>(kGenerateTable);

    UITemplateRegistration::Register();
    RegisterPlatformComponents();
    RegisterCatBoxComponents();
    RegisterGamePopups();
    FileTemplate(eBundle::cat, "Cat", ReadFile(ShippedBundles() / "cat" / "Cat.json"));
    FileTemplate(eBundle::box, "Box", ReadFile(ShippedBundles() / "box" / "Box.json"));
    FileTemplate(eBundle::platform, "Platform", ReadFile(ShippedBundles() / "platform" / "Platform.json"));
    const auto figure =
        std::make_shared<const engine::TemplateData>(engine::Template::Parse(kCatFigure, "Figure"));
    for (const std::string& id : ResourceStation::LoadJson<CatTable>()->GetListID())
      ResourceStation::AddTemplate(ResourceStation::Key(eBundle::cat1, id), figure);
    for (const char* name : {"BoxCommon", "BoxRare", "BoxGift"}) FileTemplate(eBundle::box, name, kBoxFigure);

    PlayerDataSystem::Instance()->SetRules(std::make_shared<GamePlayerDataRules>());
    PlayerDataSystem::Instance()->Initialize();
    SetTips(eFeatureTip::Finished_T1 | eFeatureTip::ClickBoxCloner);

    engine.world().LoadScene(1);
    engine.RunFrame();
    auto* canvasObject = engine::GameObject::Create("PopupCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::UI::CanvasScaler>();
    canvasObject->AddComponent<UIStation>();
    GameSystem::Instance();
    for (int i = 0; i < 100 && SceneLoader::Initializing; ++i) engine.RunFrame();
    EXPECT_FALSE(SceneLoader::Initializing) << "the fixture tower did not stand";
    EXPECT_EQ(PlatformManager::Instance()->AllPlatforms().size(), 6u);
  }

  ~CatBoxTest() override {
    Box::SetGiftPopupShow({});
    PlayerDataSystem::Instance()->SetRules(nullptr);
    PlayerPrefsSystem::SetIsLoading(false);
    ResetProcessState();
    engine::InstallPreferences(nullptr);
  }

  static void ResetProcessState() {
    SceneLoader::Reset();
    TutorialSystem::Instance()->ResetForTests();
    ResourceStation::ResetForTests();
    ResourceStation::Initialize();
    CatEarnMoney::ResetForTests();
    UIStation::ResetForTests();
  }

  // Feature tips as a loaded record would hand them to the tutorial.
  static void SetTips(eFeatureTip tips) {
    PlayerData data;
    data.FeatureTip = tips;
    data.TiroStep = (tips & eFeatureTip::Finished_T1) == eFeatureTip::Finished_T1 ? eTutorialStep::Finished_T1
                                                                                  : eTutorialStep::None;
    TutorialSystem::Instance()->Initialize(data);
  }

  static Platform* At(float x, float y) { return PlatformManager::Instance()->GetPlatform(x, y); }

  // A normal cat of that kind on the platform there.
  ::Cat* PlaceCat(float x, float y, const std::string& id) {
    Platform* platform = At(x, y);
    EXPECT_NE(platform, nullptr) << x << "_" << y;
    if (!platform) return nullptr;
    platform->CloneCat(id, 0, false);
    engine.RunFrame();  // the cat starts
    return platform->Cat();
  }
  ::Box* PlaceBox(float x, float y, eBoxType type) {
    Platform* platform = At(x, y);
    EXPECT_NE(platform, nullptr) << x << "_" << y;
    if (!platform) return nullptr;
    platform->CloneBox(type, false);
    RunFrames(20);  // the box starts and its drop animation ends
    return platform->Box();
  }

  // Drags the cat (through its pointer events) so that the finger ends over the world point.
  void DragTo(::Cat* cat, engine::Vector3 point) {
    engine::EventSystems::PointerEventData pointer;
    cat->OnPointerDown(pointer);
    // The figure hangs DragFixY below the finger.
    if (engine::Transform* figure = cat->TransformCatAnimation())
      figure->SetPosition(point + engine::Vector3{0, ::Cat::DragFixY, 0});
    cat->OnPointerUp(pointer);
  }
  // Over the middle of the hit box of the platform at that grid place (where it would stand when none does).
  static engine::Vector3 OverPlatform(float x, float y) {
    const engine::Vector3 place =
        PlatformManager::Instance()->transform()->TransformPoint(PlatformManager::PlatformPosition(x, y));
    return place + engine::Vector3{0, 1.6f, 0};
  }

  void RunFrames(int frames) { test::RunFrames(engine, frames); }

  static PlayerDataSystem& Record() { return *PlayerDataSystem::Instance(); }
  static int CatCount() {
    int count = 0;
    for (const Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (platform->HasCat()) ++count;
    return count;
  }
  // What the record holds for the platform there.
  static PlatformSaveState Saved(float x, float y) {
    const PlatformSaveState* state = Record().GetPlatformSaveState({x, y});
    return state ? *state : PlatformSaveState{};
  }

  engine::Engine engine{test::HeadlessConfig()};

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace catbox_test
