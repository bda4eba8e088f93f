#pragma once
// The platform tower's test bench: a headless engine in the main scene
// (build index 1), a content folder of the test's own whose bundles are made
// at test time (the shipped tables, with any table replaced by a fixture; the
// shipped "Platform" and "Connector" templates; tiny plate and connector
// pictures; bare "Cat" and "Box" templates), a new player record saved in the
// in-memory preferences, a recording logger and fresh process state (station
// caches, loading bar, start-up flags, tutorial, editor hooks) before and
// after every test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Image.h"
#include "engine/template/TemplateRegistry.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/RootMaster.h"
#include "framework/save/SLMaster.h"
#include "game/field/GameSystem.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Connector.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformComponents.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"
#include "support/ShippedContent.h"
#include "tests/engine/platform/TempFolder.h"

namespace platform_test {

using test::ReadFile;
using test::ShippedBundles;

// The sprites the tests look for, by bundle.
inline std::vector<std::string> PlateSprites() {
  return {"stage_1",  "stage_2",  "stage_4", "stage_4_1", "bright_1",
          "bright_2", "bright_4", "frame_S", "frame_L"};
}
inline std::vector<std::string> ConnectorSprites() { return {"stair", "pillar_1", "pillar_5", "pillar_7"}; }

// Fixture plates by name for the platform table: row "PF_<plate name>" gives that plate.
inline std::string FixturePlatformTable() {
  return R"({"PF_Air": {"PlateID": 0, "Adornment": "0"}, "PF_Circle": {"PlateID": 1, "Adornment": "0"},
             "PF_Square": {"PlateID": 2, "Adornment": "8+16"}, "PF_Fan": {"PlateID": 3, "Adornment": "0"},
             "PF_Hammock": {"PlateID": 4, "Adornment": "1"}})";
}

struct Placed {
  int x;
  int y;
  std::string platformID;  // row of the platform table
  int level = 1;           // the player level that brings it
};

// A generation table of these platforms, in this order.
inline std::string GenerationTable(const std::vector<Placed>& placed) {
  std::string json = "{";
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (i) json += ",";
    json += "\"R" + std::to_string(i) + "\": {\"Level\": " + std::to_string(placed[i].level) +
            ", \"LocX\": " + std::to_string(placed[i].x) + ", \"LocY\": " + std::to_string(placed[i].y) +
            ", \"PlatformID\": \"" + placed[i].platformID + "\", \"ColorID\": \"default\"}";
  }
  return json + "}";
}

class PlatformFieldTest : public ::testing::Test {
 protected:
  using Tables = std::map<std::string, std::string>;

  PlatformFieldTest() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(folder_.Path());
    std::filesystem::create_directories(engine::AppPaths::StreamingAssetsPath());
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", {});
    ResetProcessState();
    // Cats and boxes placed on the field create the game system on demand; it stays in the main scene
    // only in a run that came through start-up.
    PlayerPrefsSystem::SetIsLoading(true);
    SLMaster::SetUseFileSaves(false);
    PlayerDataSystem::Instance()->SetRules(nullptr);
    PlayerDataSystem::Instance()->Initialize();
    logger_ = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger_);
    RegisterPlatformComponents();
    // Bare cat and box objects are enough for the tower: it only places them and reads their state.
    engine::TemplateRegistry::Register<::Cat>("Cat", {});
    engine::TemplateRegistry::Register<::Box>("Box", {});
    OpenMain();
    AddDormantGameSystem();
  }

  ~PlatformFieldTest() override {
    Orvane::Framework::OVLog::Uninstall();
    PlayerPrefsSystem::SetIsLoading(false);
    ResetProcessState();
    engine::AppPaths::SetContentPath(previousContent_);
  }

  static void ResetProcessState() {
    ResourceStation::ResetForTests();
    ResourceStation::Initialize();
    LoadingBar::Reset();
    SceneLoader::Reset();
    PlatformEditorHook::Reset();
    TutorialSystem::Instance()->ResetForTests();
  }

  // Writes every bundle the tower reads: the shipped tables with `overrides` (table name to JSON) in
  // their place, the shipped templates and small pictures under the sprite names.
  void WriteContent(const Tables& overrides = {}) {
    engine::BundleWriter tables;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedBundles() / "table")) {
      if (entry.path().extension() != ".json") continue;
      const std::string name = entry.path().stem().string();
      const auto replaced = overrides.find(name);
      EXPECT_TRUE(tables.AddBytes(name + ".json",
                                  replaced != overrides.end() ? replaced->second : ReadFile(entry.path())));
    }
    EXPECT_TRUE(tables.Write(ResourceStation::BundleFullPath(eBundle::table)));

    engine::BundleWriter platform;
    for (const char* name : {"Platform.json", "Connector.json"})
      EXPECT_TRUE(platform.AddBytes(name, ReadFile(ShippedBundles() / "platform" / name)));
    EXPECT_TRUE(platform.AddBytes("wrench.png", Picture()));
    EXPECT_TRUE(platform.Write(ResourceStation::BundleFullPath(eBundle::platform)));

    WritePictures(eBundle::plate, PlateSprites());
    WritePictures(eBundle::connector, ConnectorSprites());
    WriteOne(eBundle::cat, "Cat.json", R"({"name": "Cat", "components": [{"type": "Cat"}]})");
    WriteOne(eBundle::box, "Box.json", R"({"name": "Box", "components": [{"type": "Box"}]})");
  }

  // A platform table of plates by name and a generation table of these platforms.
  void WriteField(const std::vector<Placed>& placed, Tables more = {}) {
    more.emplace("PlatformTable", FixturePlatformTable());
    more.emplace("PlatformGenerateTable", GenerationTable(placed));
    WriteContent(more);
  }

  // Opens the main scene, where the manager lives and whose stage the record reads.
  void OpenMain() {
    engine.world().LoadScene(1);
    engine.RunFrame();
  }

  // Cats ask the game system for its boosts. It is there but never starts, so the game's own start-up
  // (which builds the tower too) stays out of these tests.
  static void AddDormantGameSystem() {
    engine::GameObject* object = engine::GameObject::Create("GameSystem");
    object->SetActive(false);
    object->AddComponent<GameSystem>()->SetEnabled(false);
    object->SetActive(true);
  }

  PlatformManager* Manager() { return PlatformManager::Instance(); }

  // Starts the build and runs frames until the tower stands; the number of frames it took.
  int BuildTower(int maxFrames = 200) {
    Manager()->Initialize();
    int frames = 0;
    while (Manager()->BuildHandle().IsRunning() && frames < maxFrames) {
      engine.RunFrame();
      ++frames;
    }
    EXPECT_TRUE(Manager()->BuildHandle().IsDone()) << "the tower did not finish within " << maxFrames;
    return frames;
  }

  // Whether the save slots written so far hold the text.
  static bool SavedTextHas(std::string_view text) {
    for (std::string_view key : {RootMaster::SaveKey1, RootMaster::SaveKey2})
      if (engine::Preferences().GetString(key).find(text) != std::string::npos) return true;
    return false;
  }

  int CountLines(test::LogLevel level, std::string_view fragment) const {
    return static_cast<int>(
        std::count_if(logger_->lines.begin(), logger_->lines.end(), [&](const auto& line) {
          return line.level == level && line.text.find(fragment) != std::string::npos;
        }));
  }
  void ClearLines() { logger_->lines.clear(); }

  static std::string SpriteName(const engine::SpriteRenderer* renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
  }

  catmerge_test::TempFolder folder_{"platform"};
  engine::Engine engine{test::HeadlessConfig()};

 private:
  // A small PNG picture.
  std::string Picture() const {
    const std::vector<engine::Color32> pixels(4, engine::Color32{200, 200, 200, 255});
    const auto path = folder_.Path() / "picture.png";
    EXPECT_TRUE(engine::Image::FromPixels(2, 2, pixels, "picture")->SavePng(path));
    return ReadFile(path);
  }
  void WritePictures(eBundle bundle, const std::vector<std::string>& names) const {
    const std::string png = Picture();
    engine::BundleWriter writer;
    for (const auto& name : names) EXPECT_TRUE(writer.AddBytes(name + ".png", png));
    EXPECT_TRUE(writer.Write(ResourceStation::BundleFullPath(bundle)));
  }
  static void WriteOne(eBundle bundle, const std::string& entry, const std::string& text) {
    engine::BundleWriter writer;
    EXPECT_TRUE(writer.AddBytes(entry, text));
    EXPECT_TRUE(writer.Write(ResourceStation::BundleFullPath(bundle)));
  }

  std::filesystem::path previousContent_;
  std::shared_ptr<test::RecordingLogger> logger_;
};

}  // namespace platform_test
