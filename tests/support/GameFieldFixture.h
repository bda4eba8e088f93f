#pragma once
// The main scene as the game builds it, headless: a content folder of the
// test's own whose bundles are made from the shipped content (tables,
// templates of the ui, element, cat, box and platform bundles; bare "Cat" and
// "Box" templates where the content has none yet), a new player record in the
// in-memory preferences, a recording logger, and fresh process state before
// and after every test. OpenMain() builds the scene with GameScenes and runs
// frames until the tower stands and the delayed checks have run.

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
#include "content/ui/UIStation.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Input.h"
#include "engine/time/GameClock.h"
#include "engine/time/VirtualClock.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/SLMaster.h"
#include "game/boot/GameScenes.h"
#include "game/field/GameSystem.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/field/income/NinjaCat.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/ads/AdsSystem.h"
#include "services/login/SceneLoader.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"
#include "support/ShippedContent.h"
#include "tests/engine/platform/TempFolder.h"

namespace gamefield_test {

using test::ReadFile;
using test::ShippedBundles;

class GameFieldTest : public ::testing::Test {
 protected:
  using Tables = std::map<std::string, std::string>;

  GameFieldTest() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(folder_.Path());
    std::filesystem::create_directories(engine::AppPaths::StreamingAssetsPath());
    ResetProcessState();
    PlayerPrefsSystem::SetIsLoading(true);
    PlayerPrefsSystem::SetSaveOffline(0);
    SLMaster::SetUseFileSaves(false);
    PlayerDataSystem::Instance()->SetRules(nullptr);
    PlayerDataSystem::Instance()->Initialize();
    logger_ = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger_);
    GameScenes::RegisterComponents();
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", &GameScenes::BuildMain);
  }

  ~GameFieldTest() override {
    Orvane::Framework::OVLog::Uninstall();
    PlayerPrefsSystem::SetIsLoading(false);
    PlayerPrefsSystem::SetSaveOffline(0);
    ResetProcessState();
    engine::AppPaths::SetContentPath(previousContent_);
  }

  static void ResetProcessState() {
    ResourceStation::ResetForTests();
    ResourceStation::Initialize();
    UIStation::ResetForTests();
    LoadingBar::Reset();
    SceneLoader::Reset();
    PlatformEditorHook::Reset();
    TutorialSystem::Instance()->ResetForTests();
    CatEarnMoney::ResetForTests();

    GameSystem::NoobPackPopupTimeText = {};
    // The fixture plays the video path as a phone does; the desktop's at-once grant has its own test.
    AdsSystem::GrantAtOnceInDevelopment = false;
    NinjaCat::ShowFree5XOffer = {};
    NinjaCat::ShowFreeGemOffer = {};
    MoneyEarnGroup::Scale = 1;
    engine::Input::Reset();
  }

  // Every bundle the main scene reads, from the shipped content; `overrides` replaces tables by name.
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
    WriteShipped(eBundle::ui, "ui");
    WriteShipped(eBundle::element, "element");
    WriteShipped(eBundle::platform, "platform");
    WriteShipped(eBundle::cat, "cat", {{"Cat.json", R"({"name": "Cat", "components": [{"type": "Cat"}]})"}});
    WriteShipped(eBundle::box, "box", {{"Box.json", R"({"name": "Box", "components": [{"type": "Box"}]})"}});
  }

  // Builds the main scene and runs frames until the tower stands and the delayed checks ran.
  void OpenMain(int maxFrames = 400) {
    engine.world().LoadScene(1);
    int frames = 0;
    while (SceneLoader::Initializing && frames++ < maxFrames) engine.RunFrame();
    ASSERT_FALSE(SceneLoader::Initializing) << "the tower did not stand within " << maxFrames << " frames";
    // The delayed checks wait 0.1 s of real time after the tower stands.
    test::RunFrames(engine, 10);
  }

  GameSystem* Game() { return GameSystem::Instance(); }
  PlayerDataSystem* Record() { return PlayerDataSystem::Instance(); }
  engine::VirtualClock& Clock() { return *engine.virtualClock(); }
  engine::DateTime Now() { return engine::GameClock().Now(); }

  int CountLines(test::LogLevel level, std::string_view fragment) const {
    return static_cast<int>(
        std::count_if(logger_->lines.begin(), logger_->lines.end(), [&](const auto& line) {
          return line.level == level && line.text.find(fragment) != std::string::npos;
        }));
  }

  catmerge_test::TempFolder folder_{"gamefield"};
  engine::Engine engine{test::HeadlessConfig()};
  std::shared_ptr<test::RecordingLogger> logger_;

 private:
  struct Extra {
    std::string name;
    std::string json;
  };
  // The shipped templates of a bundle folder, plus stand-ins for the named ones it lacks.
  void WriteShipped(eBundle bundle, const std::string& folder, const std::vector<Extra>& standIns = {}) {
    engine::BundleWriter writer;
    std::vector<std::string> written;
    const auto path = ShippedBundles() / folder;
    if (std::filesystem::exists(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(writer.AddBytes(name, ReadFile(entry.path())));
        written.push_back(name);
      }
    }
    for (const Extra& extra : standIns) {
      if (std::find(written.begin(), written.end(), extra.name) == written.end()) {
        EXPECT_TRUE(writer.AddBytes(extra.name, extra.json));
      }
    }
    EXPECT_TRUE(writer.Write(ResourceStation::BundleFullPath(bundle)));
  }

  std::filesystem::path previousContent_;
};

}  // namespace gamefield_test
