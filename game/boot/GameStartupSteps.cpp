#include "game/boot/GameStartupSteps.h"

#include <memory>

#include "content/preload/PreLoadSystem.h"
#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/sound/MusicSystem.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/progress/GamePlayerDataRules.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"
#include "services/login/SceneLoader.h"

using Orvane::Framework::OVLog;

void GameStartupSteps::ApplyScreenRatio() { DpiRatioSystem::SetDPI(); }

void GameStartupSteps::InitializeResources() {
  ResourceStation::Initialize();
  // Music and effects take their clips from the station's caches.
  MusicSystem::SetClipProvider(MusicSystem::ClipProvider::FromFunction(&ResourceStation::ClipFor, "ClipFor"));
  // The login overlay is a template, so it comes up as soon as templates can be read; it starts from
  // whatever the loading bar holds by then.
  SceneLoader::CreateOverlay();
}

void GameStartupSteps::InitializePlayerData() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The record answers its questions (one-off items, ceilings, prices) with the game's tables from the first
  // load on.
  record->SetRules(std::make_shared<GamePlayerDataRules>());
  record->Initialize();
}

void GameStartupSteps::MoveLoadingBar(float increment, float duration) {
  LoadingBar::Slider(increment, duration);
}

engine::Sequence GameStartupSteps::InitAds() {
  // The ad manager listens to the plug-in's ad results from now on; both survive the scene change.
  AdManager::CreateInstance();
  co_await AdsSystem::Instance()->Init();
}

engine::Sequence GameStartupSteps::PreLoadAnimate() { return PreLoadSystem::PreLoadAnimate(); }
