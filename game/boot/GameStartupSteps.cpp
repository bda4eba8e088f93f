#include "game/boot/GameStartupSteps.h"

#include "content/screen/DpiRatioSystem.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"

using Orvane::Framework::OVLog;

// Each step names the subsystem that will own it once it joins the game.
void GameStartupSteps::ApplyScreenRatio() { DpiRatioSystem::SetDPI(); }
void GameStartupSteps::InitializeResources() {
  OVLog::Debug("Startup: resource station (not in the game yet)");
}
void GameStartupSteps::InitializePlayerData() { PlayerDataSystem::Instance()->Initialize(); }
void GameStartupSteps::MoveLoadingBar(float from, float to) {
  OVLog::DebugFormat("Startup: loading bar {0} -> {1}", from, to);
}

engine::Sequence GameStartupSteps::InitAds() {
  OVLog::Debug("Startup: advertisements (not in the game yet)");
  co_return;
}

engine::Sequence GameStartupSteps::PreLoadAnimate() {
  OVLog::Debug("Startup: animation preload (not in the game yet)");
  co_return;
}
