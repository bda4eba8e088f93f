#include "game/screen/CanvasMainRoutes.h"

#include <utility>

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "content/ui/aUIAttribute.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "game/progress/offers/PopupNoobPack.h"
#include "game/progress/offers/PopupSpeedUp.h"
#include "game/progress/popups/PopupState.h"
#include "game/progress/shop/PopupShop.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"

using Orvane::Framework::OVLog;

void CanvasMainRoutes::PlaySound(SoundName sound) { MusicSystem::Instance()->PlaySound(sound); }

namespace {

template <class P>
void Show() {
  if (P* popup = UIStation::Canvas<P>()) popup->Show();
}

}  // namespace

void CanvasMainRoutes::ShowPopup(eUI ui) {
  switch (ui) {
    case eUI::State:
      return Show<PopupState>();
    case eUI::Shop:
      return Show<PopupShop>();
    case eUI::NoobPack:
      return Show<PopupNoobPack>();
    case eUI::SpeedUp:
      return Show<PopupSpeedUp>();
    default:
      LogNotInGame(std::string(aUIAttribute::GetFileName(ui)));
  }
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
