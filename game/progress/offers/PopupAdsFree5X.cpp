/*
 * Offers a longer or new profit boost in return for a video. The click only reports and asks for
 * the video; the reward handler moves the end time in the record, saves it, starts the boost if it
 * was not running, and closes the popup.
 */
#include "game/progress/offers/PopupAdsFree5X.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ValueTable.h"
#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/GameSystem.h"
#include "game/progress/offers/OfferPopups.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupAdsFree5X, PopupAdsFree5X) {
  using engine::TemplateFields;
  return OfferPopup::Fields({TemplateFields::Bind("ButtonVideo", &PopupAdsFree5X::ButtonVideo)});
}

void PopupAdsFree5X::BindButtons() {
  if (auto* button = ButtonVideo.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupAdsFree5X, OnVideoClick));
}

void PopupAdsFree5X::OnVideoClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_BallonCat5X();
  // The popup stays open while the video plays, because Hide is called only from the reward
  // handler.
  OfferPopups::WatchRewardedVideo(ENGINE_BIND(void(), this, PopupAdsFree5X, OnVideoReward));
}

engine::DateTime PopupAdsFree5X::NewEndTime(engine::DateTime end, engine::DateTime now, int seconds) {
  // With 600 seconds to add at 10:05, an end of 10:00 has passed and becomes 10:15, while an end
  // of 10:20 becomes 10:30. An end equal to now counts as still running.
  return end < now ? now.AddSeconds(seconds) : end.AddSeconds(seconds);
}

void PopupAdsFree5X::OnVideoReward() {
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_BallonCat5X();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime now = engine::GameClock().Now();
  // Read before the record is changed, as the old end also decides below whether the boost has to
  // be started.
  const engine::DateTime end = record->GetProfit5XEndTime();
  const int seconds = ResourceStation::LoadJson<ValueTable>()->Profit5XAddSecond();
  record->SetProfit5XEndTime(NewEndTime(end, now, seconds));
  record->Save();
  // A boost still running is only prolonged, so it is not started a second time.
  if (end < now && GameSystem::HasInstance()) GameSystem::Instance()->DoPlayProfit5X();
  Hide();
}
