#include "game/boot/GameStartupSteps.h"

#include "content/preload/PreLoadSystem.h"
#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/sound/MusicSystem.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"

using Orvane::Framework::OVLog;

void GameStartupSteps::ApplyScreenRatio() { DpiRatioSystem::SetDPI(); }

void GameStartupSteps::InitializeResources() {
  ResourceStation::Initialize();
  // Music and effects take their clips from the station's caches.
  MusicSystem::SetClipProvider(MusicSystem::ClipProvider::FromFunction(&ResourceStation::ClipFor, "ClipFor"));
}

void GameStartupSteps::InitializePlayerData() { PlayerDataSystem::Instance()->Initialize(); }

void GameStartupSteps::MoveLoadingBar(float increment, float duration) {
  LoadingBar::Slider(increment, duration);
}

engine::Sequence GameStartupSteps::InitAds() {
  OVLog::Debug("Startup: advertisements (not in the game yet)");
  co_return;
}

engine::Sequence GameStartupSteps::PreLoadAnimate() { return PreLoadSystem::PreLoadAnimate(); }
