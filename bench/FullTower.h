#pragma once
// The real main scene with a full tower, as the benchmarks measure it (and the tests that check what they
// measure): all 46 platforms hold a cat, speed-up runs, the income loop pays, the box cloner counts and the
// HUD counts its values up. The scene is built by the game's own start-up from the shipped bundles (next to
// the program, as for the game), then filled.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngineConfig.h"
#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "engine/app/Engine.h"
#include "engine/core/Console.h"
#include "engine/platform/AppPaths.h"
#include "engine/time/GameClock.h"
#include "engine/time/TimeSpan.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/boot/FrameworkServices.h"
#include "game/boot/GameScenes.h"
#include "game/field/GameSystem.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/shop/PopupShop.h"
#include "game/progress/shop/ShopElement.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"

namespace bench {

inline constexpr int kMaxLevel = 35;
// The tips a player has reached by the time the tower is full: the tutorial is over and the cloner counts.
inline constexpr eFeatureTip kGrownUpTips[] = {
    eFeatureTip::Finished_T1, eFeatureTip::ClickBoxCloner, eFeatureTip::CatLv2,
    eFeatureTip::CatLv3,      eFeatureTip::CatLv4,         eFeatureTip::CatLv5,
    eFeatureTip::CatLv6,      eFeatureTip::CatLv7,         eFeatureTip::CatLv8};

class FullTower {
 public:
  FullTower() {
    ResetProcessState();
    // The benchmark's own lines only: the game's log would measure the console.
    engine::Console::SetSink([](engine::LogType, std::string_view) {});
    engine::EngineConfig config = HeadlessConfig();
    config.contentDir = engine::AppPaths::ExecutableDir();
    engine_ = std::make_unique<engine::Engine>(config);
    FrameworkServices::Attach(*engine_);
    GameScenes::Register(engine_->world());
    engine_->world().LoadSceneNow(GameScenes::Startup);
    for (int frame = 0;
         frame < 3000 && (SceneLoader::Initializing || engine_->world().ActiveSceneIndex() != 1); ++frame)
      engine_->RunFrame();
    if (SceneLoader::Initializing) {
      std::fprintf(stderr, "FullTower: the main scene did not start (bundles beside the program?)\n");
      return;
    }
    // A first start waits for the player to accept the agreement and log in; until then the login screen
    // covers the tower.
    if (SceneLoader::HasInstance()) SceneLoader::Instance()->OnAgreePrivacyAndUser();
    for (int frame = 0; frame < 600 && SceneLoader::OverlayActive(); ++frame) engine_->RunFrame();
    if (SceneLoader::OverlayActive()) {
      std::fprintf(stderr, "FullTower: the login screen did not go\n");
      return;
    }
    Grow();
    for (int frame = 0; frame < 90; ++frame) engine_->RunFrame();
    ready_ = true;
  }

  bool ready() const { return ready_; }
  engine::Engine& engine() { return *engine_; }
  int platforms() const { return static_cast<int>(PlatformManager::Instance()->AllPlatforms().size()); }

  // Opens the cat shop and waits for its rows, which then follow the money; with closeAgain the shop is
  // closed again, its rows kept as money observers when keepObservers, so what they cost is measured
  // apart from the layout of an open popup. False when the shop has no rows.
  bool OpenShop(bool closeAgain, bool keepObservers) {
    PopupShop* shop = UIStation::Canvas<PopupShop>();
    if (!shop) return false;
    shop->Show();
    for (int frame = 0; frame < 90; ++frame) engine_->RunFrame();
    if (!shop->RowsBuilt()) return false;
    if (closeAgain) {
      shop->Hide();
      if (keepObservers)
        for (const auto& row : shop->ShopElements())
          if (ShopElement* observer = row.Get()) observer->Show();
      for (int frame = 0; frame < 10; ++frame) engine_->RunFrame();
    }
    return true;
  }

  // Keeps the speed-up running however long the benchmark runs.
  void KeepSpeedUp() {
    PlayerDataSystem::Instance()->SetSpeedUpEndTime(engine::GameClock().Now() +
                                                    engine::TimeSpan::FromMinutes(50));
  }

 private:
  // Each benchmark builds its own scene, so what lives for the process (station caches, start-up
  // flags, the tutorial, the income list) starts as in a fresh launch.
  static void ResetProcessState() {
    ResourceStation::ResetForTests();
    UIStation::ResetForTests();
    LoadingBar::Reset();
    SceneLoader::Reset();
    PlatformEditorHook::Reset();
    TutorialSystem::Instance()->ResetForTests();
    CatEarnMoney::ResetForTests();
  }

  // The tower of the highest level, a cat on every platform, the tutorial done and speed-up on.
  void Grow() {
    TutorialSystem& tutorial = *TutorialSystem::Instance();
    tutorial.SetCurrStep(eTutorialStep::Finished_T1);
    for (eFeatureTip tip : kGrownUpTips) tutorial.TouchTip(tip);
    PlatformManager& manager = *PlatformManager::Instance();
    for (int level = 2; level <= kMaxLevel; ++level) manager.AddNewPlatforms(level);
    // Twenty kinds, so the cats pay different amounts and play different figures.
    const std::vector<std::string>& kinds = ResourceStation::LoadJson<CatTable>()->GetListID();
    std::size_t kind = 0;
    for (Platform* platform : manager.AllPlatforms()) {
      if (platform->IsEmpty() && !kinds.empty())
        manager.CloneCat(platform, kinds[kind++ % std::min<std::size_t>(20, kinds.size())], 0, false);
    }
    GameSystem::Instance()->SetBoxClonerSetNowState();
    KeepSpeedUp();
    GameSystem::Instance()->DoPlaySpeedUp();
  }

  std::unique_ptr<engine::Engine> engine_;
  bool ready_ = false;
};

}  // namespace bench
