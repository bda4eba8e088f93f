/*
 * Carries out the gem, free and video draws. The gem and free draws run in one call: check the
 * gate, let GachaSystem choose ids, refuse if there are none, then charge or move the timer and
 * show the items within one save batch. The video draw is split in two, with DoAdsGacha asking for
 * the video and GrantAdsGacha drawing when the reward arrives. Save data holds the shared state,
 * namely the free-draw time and the video flag.
 */
#include "game/gacha/GachaDraws.h"

#include <string>
#include <utility>
#include <vector>

#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupGachaStart.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "game/screen/PopupTip.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

// The bound is inclusive: the draw is due at the very moment of the target time.
bool GachaDraws::IsFreeDue() {
  return engine::GameClock().Now() >= PlayerDataSystem::Instance()->GetFreeGachaTargetTime();
}

// The free and the video draw exclude each other, so at most one of them is on offer at a time.
bool GachaDraws::IsAdsGachaOffered() {
  return !IsFreeDue() && !PlayerDataSystem::Instance()->GetIsDoAdsGacha();
}

bool GachaDraws::Do1Gacha() { return DoGemGacha(Cost1GachaGem); }

bool GachaDraws::Do10Gacha() { return DoGemGacha(Cost10GachaGem); }

bool GachaDraws::DoGemGacha(std::int64_t price) {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  ValueSystem* values = ValueSystem::Instance();
  // An exact balance is enough: 60 gems pay a 60 gem draw and leave gemsLeft at 0.
  if (values->TotalGem() < price) {
    ShowNoGem();
    return false;
  }
  const std::int64_t gemsLeft = values->TotalGem() - price;
  // The price also picks the machine, so a value other than Cost1GachaGem leads to the
  // ten-plus-one draw.
  const std::vector<std::string> ids =
      price == Cost1GachaGem ? std::vector<std::string>{GachaSystem::Gem_Machine1_Gacha(gemsLeft)}
                             : GachaSystem::Gem_Machine10_AddBonus_Gacha(gemsLeft);
  // A refused single draw is a list holding one empty string, a refused large one may be an empty
  // list. The empty() test comes first because front() on an empty list is undefined.
  if (ids.empty() || ids.front().empty()) {
    ShowRefused();
    return false;
  }
  // Opened after the last refusal, so the gem charge, the grant and the tip mark fall into one
  // batch, which ends on return.
  PlayerDataSystem::SaveBatch oneAction(*PlayerDataSystem::Instance());
  if (price == Cost1GachaGem)
    AnalyticsSystem::Get_1_Gacha();
  else
    AnalyticsSystem::Get_10_1_Gacha();
  values->MinusGem(price);
  PopupGachaStart::Show(eGachaMachineType::Blue, ids);
  MarkGachaTip();
  PlayerDataSystem::Instance()->Save();
  return true;
}

bool GachaDraws::DoFreeGacha() {
  if (!IsFreeDue()) return false;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  const std::string id = GachaSystem::Free_Machine_Gacha();
  if (id.empty()) {
    ShowRefused();
    return false;
  }
  PlayerDataSystem::SaveBatch oneAction(*PlayerDataSystem::Instance());
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  PopupGachaStart::Show(eGachaMachineType::Red, {id});
  GachaSystem::AdvanceFreeGachaFlags();
  const int hours = ResourceStation::LoadJson<ValueTable>()->FreeGachaCDHour();
  // Counts from now and not from the old target. With a wait of 4 hours, a draw due at 10:00 but
  // taken at 15:00 makes the next one due at 19:00.
  record->SetFreeGachaTargetTime(engine::GameClock().Now().AddHours(hours));
  AnalyticsSystem::GetFreeGacha();
  MarkGachaTip();
  record->Save();
  return true;
}

bool GachaDraws::DoAdsGacha(engine::Delegate<void()> afterGrant) {
  if (!IsAdsGachaOffered()) return false;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_FreeGacha();
  AdsSystem::Instance()->ShowRewardVideo(
      [afterGrant = std::move(afterGrant)]() mutable { GrantAdsGacha(std::move(afterGrant)); });
  // True means the video was asked for; the items come later, through the callback.
  return true;
}

void GachaDraws::GrantAdsGacha(engine::Delegate<void()> afterGrant) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // A reward reported twice for one video pays once.
  if (record->GetIsDoAdsGacha()) return;
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_FreeGacha();
  AnalyticsSystem::GetFreeGacha();
  const std::string id = GachaSystem::Free_Machine_Gacha();
  // Returning here leaves the video flag unset, so a refused draw does not use up the offer.
  if (id.empty()) {
    ShowRefused();
    return;
  }
  {
    PlayerDataSystem::SaveBatch oneAction(*PlayerDataSystem::Instance());
    PopupGachaStart::Show(eGachaMachineType::Red, {id});
    GachaSystem::AdvanceFreeGachaFlags();
    record->SetIsDoAdsGacha(true);
    record->Save();
  }
  // Runs after the inner block has closed its batch, so the callback's own changes are not part of
  // this draw's batch.
  if (afterGrant) afterGrant();
}

void GachaDraws::MarkGachaTip() {
  TutorialSystem* tutorial = TutorialSystem::Instance();
  if (!tutorial->HadTip(eFeatureTip::Gacha)) tutorial->TouchTip(eFeatureTip::Gacha);
}

void GachaDraws::ShowNoGem() {
  OVLog::Info("GachaDraws: too few gems for the draw, nothing was taken");
  OfferPopups::ShowNoGem();
}

void GachaDraws::ShowRefused() {
  OVLog::Warn("GachaDraws: the draw is refused, nothing was taken");
  if (PopupTip* tip = UIStation::Canvas<PopupTip>())
    tip->ShowTip(LocalizationSource::Text("Gacha_NothingToDraw"), false);
}
