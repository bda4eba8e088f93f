#include "game/screen/CanvasMainRoutes.h"

#include <utility>

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "content/ui/aUIAttribute.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"

using Orvane::Framework::OVLog;

void CanvasMainRoutes::PlaySound(SoundName sound) { MusicSystem::Instance()->PlaySound(sound); }

void CanvasMainRoutes::ShowPopup(eUI ui) {
  // One look-up in the identity list: a popup the game has opens, any other is logged as not in the game.
  if (!UIStation::HasPopupClass(ui)) {
    LogNotInGame(std::string(aUIAttribute::GetFileName(ui)));
    return;
  }
  if (GUIBase* popup = UIStation::Canvas(ui)) popup->Show();
}

void CanvasMainRoutes::ShowRewardVideo(engine::Delegate<void()> onReward) {
  AdsSystem::Instance()->ShowRewardVideo(std::move(onReward));
}

void CanvasMainRoutes::StartSpeedUp() { GameSystem::Instance()->DoPlaySpeedUp(); }

bool CanvasMainRoutes::BannerShow() { return AdManager::bannerShow; }

void CanvasMainRoutes::FitFieldAbove(float share) {
  // Asking for the instance would build a field of its own where none is up (the canvas comes first).
  if (GameSystem::HasInstance()) GameSystem::Instance()->SetViewBottomCover(share);
}

void CanvasMainRoutes::LogNotInGame(const std::string& what) {
  OVLog::InfoFormat("CanvasMain: {0} is not in the game yet", what);
}
