/*
 * Runs the starter pack from its eligibility test to the closing of the popup. Show records that
 * the offer was seen and lays out the buttons; a watched video leads to OnVideoReward, which draws
 * the item, moves the buttons away and starts PresentDraw. That sequence saves the taken state
 * with the draw, waits for the draw screens to close and then hides the popup. drawing_ is set
 * from the reward until then and blocks both a second reward and the back key.
 */
#include "game/progress/offers/PopupNoobPack.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/GameSystem.h"
#include "game/field/income/FlyGem.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/screen/CanvasMain.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupNoobPack, NoobPack) {
  using engine::TemplateFields;
  return OfferPopup::Fields(
      {TemplateFields::Bind("ButtonVideo", &PopupNoobPack::ButtonVideo),
       TemplateFields::Bind("RectTransformButtonVideo", &PopupNoobPack::RectTransformButtonVideo),
       TemplateFields::Bind("RectTransformButtonClose", &PopupNoobPack::RectTransformButtonClose),
       TemplateFields::Bind("RectTransformTextTime", &PopupNoobPack::RectTransformTextTime),
       TemplateFields::Bind("TextTime", &PopupNoobPack::TextTime),
       TemplateFields::Bind("TextTitle", &PopupNoobPack::TextTitle),
       TemplateFields::Bind("RectTransformGemFly", &PopupNoobPack::RectTransformGemFly)});
}

using Orvane::Framework::OVLog;

void PopupNoobPack::BindButtons() {
  if (auto* button = ButtonVideo.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupNoobPack, OnVideoClick));
}

bool PopupNoobPack::CanBuyNoobPack(std::uint8_t state, engine::DateTime now, engine::DateTime endTime) {
  // With an end time of 12:00, a call at exactly 12:00 is still in time, because only endTime <
  // now counts as late. States 0 and 1 then pass, while 2 and 3 fail.
  if (!(endTime < now)) return state < STATE_SHOWN;
  return state < STATE_SHOWN && endTime == engine::DateTime();
}

bool PopupNoobPack::CanBuyNoobPack() {
  const PlayerDataSystem* record = PlayerDataSystem::Instance();
  return CanBuyNoobPack(record->GetBuyNoobPackState(), engine::GameClock().Now(),
                        record->GetNoobPackEndTime());
}

void PopupNoobPack::PlaceButtons(bool shown) {
  OfferPopups::Place(RectTransformButtonVideo.Get(), shown ? BUY_SHOW_POS : HIDE_POS);
  OfferPopups::Place(RectTransformButtonClose.Get(), shown ? CLOSE_SHOW_POS : HIDE_POS);
  OfferPopups::Place(RectTransformTextTime.Get(), shown ? TIME_SHOW_POS : HIDE_POS);
}

void PopupNoobPack::Show() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // Only state 1 moves on to 2, so showing the popup again cannot turn a taken pack back into an
  // open one. Once saved as 2, the state no longer passes CanBuyNoobPack.
  if (record->GetBuyNoobPackState() == STATE_STARTED) {
    record->SetBuyNoobPackState(STATE_SHOWN);
    record->Save();
  }
  OfferPopups::SetLocalized(TextTitle.Get(), "Title_Noob");
  PlaceButtons(true);
  // Drops the item of an earlier showing, so EpicGacha holds only what this showing draws.
  EpicGacha.clear();
  OfferPopup::Show();
}

void PopupNoobPack::UpdateTextTime(const std::string& text) {
  if (auto* time = TextTime.Get()) time->SetText(text);
}

void PopupNoobPack::OnVideoClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::BuyNoobPack();
  // Nothing is granted on the tap itself; the draw happens only in the callback passed here.
  OfferPopups::WatchRewardedVideo(ENGINE_BIND(void(), this, PopupNoobPack, OnVideoReward));
}

void PopupNoobPack::OnVideoReward() {
  // A reward callback that arrives while a draw is being presented is ignored; otherwise it would
  // replace EpicGacha before PresentDraw has used it.
  if (drawing_) return;
  AnalyticsSystem::BuyNoobPackFinish();
  EpicGacha = OfferPopups::DrawEpic();
  if (EpicGacha.empty()) {
    // Without a drawn item there is nothing to grant: the pack stays on offer.
    OVLog::Warn("PopupNoobPack: no epic draw, the starter pack stays on offer");
    return;
  }
  PlaceButtons(false);
  if (GameSystem::HasInstance()) GameSystem::Instance()->EndNoobPack(true);
  // Without a game or its canvas only the gem flight is skipped; the draw below still goes ahead.
  CanvasMain* canvas = GameSystem::HasInstance() ? GameSystem::Instance()->canvasMain.Get() : nullptr;
  if (canvas && canvas->RectTransformTextGem && RectTransformGemFly)
    FlyGem::Fly(RectTransformGemFly->transform()->position(),
                canvas->RectTransformTextGem->transform()->position(), canvas->transform());
  // Set before the sequence starts, so the popup is already guarded when PresentDraw begins;
  // PresentDraw clears it at its end.
  drawing_ = true;
  StartSequence(PresentDraw());
}

engine::Sequence PopupNoobPack::PresentDraw() {
  co_await engine::WaitSeconds(DRAW_DELAY);
  {
    // The pack's taken state and the item the draw screen grants are saved together.
    PlayerDataSystem* record = PlayerDataSystem::Instance();
    // The enclosing block ends the batch before the next co_await. Without it the batch would stay
    // open for as long as the player looks at the draw screens.
    PlayerDataSystem::SaveBatch take(*record);
    record->SetBuyNoobPackState(STATE_TAKEN);
    record->Save();
    OfferPopups::ShowEpicDraw({EpicGacha});
  }
  // The three screens are tested together, so the wait ends only at a check that finds none of
  // them open.
  co_await engine::WaitUntil([] {
    return !UIStation::IsOpen(eUI::GachaStart) && !UIStation::IsOpen(eUI::GachaShow) &&
           !UIStation::IsOpen(eUI::GachaFinal);
  });
  drawing_ = false;
  Hide();
}

void PopupNoobPack::EscapeDo() {
  // While the draw is on its way the pack stays: closing it would drop the draw's presentation.
  if (drawing_) return;
  OnCloseClick();
}
