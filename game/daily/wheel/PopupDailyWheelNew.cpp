/*
 * Runs the popup of the wheel whose spins are paid for with rewarded videos. Show drops the wheel
 * in, and DropEnded then brings the buttons and offers a prize still waiting from before.
 * Releasing the spin button asks for a video; its callback either clears a full set of won marks
 * or draws a sector and starts the rotation. ShowReward hands the sector to the prize popup, which
 * calls back into ShowSpinButton after collecting. The player record is the shared state: spin
 * count, won sectors and saved prize are read from it afresh at each step, so nothing here caches
 * them.
 */
#include "game/daily/wheel/PopupDailyWheelNew.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/daily/DailyRollover.h"
#include "game/daily/DailyTemplateFields.h"
#include "game/daily/DailyTexts.h"
#include "game/daily/wheel/AdWheelPrizes.h"
#include "game/daily/wheel/PopupDailyWheelRewardNew.h"
#include "game/daily/wheel/WheelProbability.h"
#include "game/daily/wheel/WheelSpinBook.h"
#include "game/field/GameSystem.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupDailyWheelNew, DailyWheelNew) {
  using engine::TemplateFields;
  std::vector<engine::TemplateField> fields;
  daily_fields::AddWheelFields<PopupDailyWheelNew>(fields);
  fields.push_back(
      TemplateFields::Bind("RectTransformButtonSpinTomo", &PopupDailyWheelNew::RectTransformButtonSpinTomo));
  fields.push_back(TemplateFields::Bind("ButtonSpinTomo", &PopupDailyWheelNew::ButtonSpinTomo));
  fields.push_back(TemplateFields::Bind("TextInfo", &PopupDailyWheelNew::TextInfo));
  fields.push_back(
      daily_fields::ArrayField<PopupDailyWheelNew>("ImagesGetFlag", &PopupDailyWheelNew::ImagesGetFlag));
  return fields;
}

namespace {

void Place(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 at) {
  if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(at);
}

}  // namespace

void PopupDailyWheelNew::Open() {
  if (PopupDailyWheelNew* popup = UIStation::Canvas<PopupDailyWheelNew>()) popup->Show();
}

void PopupDailyWheelNew::Awake() {
  // A second pass would add the click and rollover handlers again, and one tap would then run them
  // twice.
  if (bound_) return;
  bound_ = true;
  if (auto* spin = RectTransformButtonSpin.Get()) {
    if (auto* listener = engine::EventTriggerListener::Get(spin->gameObject())) {
      // Press and release are handled apart: the press just swaps the video icon, and the request
      // for a video waits for the release.
      listener->onDown =
          engine::EventTriggerListener::VoidDelegate([this](engine::GameObject*) { DoOnDownSpin(); });
      listener->onUp =
          engine::EventTriggerListener::VoidDelegate([this](engine::GameObject*) { DoOnUpSpin(); });
    }
  }
  if (auto* button = ButtonSpinTomo.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDailyWheelNew, DoClose));
  if (auto* button = ButtonX.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDailyWheelNew, DoClose));
  GameSystem::DayRolledOver.Add(ENGINE_BIND(void(), this, PopupDailyWheelNew, OnDayRollover));
}

void PopupDailyWheelNew::OnDestroy() {
  // The bind must name the same object and method as the Add in Awake to match it. Left
  // registered, the event would call into a destroyed popup.
  GameSystem::DayRolledOver.Remove(ENGINE_BIND(void(), this, PopupDailyWheelNew, OnDayRollover));
  WheelPopupBase::OnDestroy();
}

bool PopupDailyWheelNew::IsAllGet() const {
  return AdWheelPrizes::AllWon(PlayerDataSystem::Instance()->RecordGetWheelRewardIndexes());
}

std::string PopupDailyWheelNew::SpinLabel(int spinsToday, bool allWon) {
  // With no spin left a reset would buy nothing: the twelfth spin ends the day whatever was won.
  if (spinsToday >= SPINS_PER_DAY) return DailyTexts::Text("AdWheel_Tomorrow");
  // The order of the tests decides the label. After 7 spins with all sectors won it is the reset
  // text, after 7 with one sector left it is "spin again", and after 12 the first test has already
  // answered.
  if (allWon) return DailyTexts::Text("AdWheel_Reset");
  if (spinsToday > 0) return DailyTexts::Text("AdWheel_SpinAgain");
  return DailyTexts::Text("AdWheel_Spin");
}

void PopupDailyWheelNew::RefreshUIState() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  DailyTexts::Set(TextInfo.Get(), OVLog::Format(DailyTexts::Text("AdWheel_Info"),
                                                static_cast<int>(record->GetTodayUseNewWheelTimes())));
  // Every flag goes dark first, because a reset empties the won list and the loop below can switch
  // flags on but not off.
  for (const auto& flag : ImagesGetFlag)
    if (engine::UI::Image* image = flag.Get()) image->gameObject()->SetActive(false);
  // The indexes come from the save, so one outside the flag array is skipped. A repeated index
  // does no harm.
  for (const int won : record->RecordGetWheelRewardIndexes())
    if (won >= 0 && won < static_cast<int>(ImagesGetFlag.size()))
      if (engine::UI::Image* image = ImagesGetFlag[static_cast<std::size_t>(won)].Get())
        image->gameObject()->SetActive(true);
}

void PopupDailyWheelNew::ShowSpinButton(bool show) {
  RefreshUIState();
  // Both buttons share one show position. Moving both away first means at most one of them stands
  // there afterwards.
  Place(RectTransformButtonSpin, HIDE_POS);
  Place(RectTransformButtonSpinTomo, HIDE_POS);
  if (!show) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  DailyTexts::Set(TextSpin.Get(), SpinLabel(record->GetTodayUseNewWheelTimes(), IsAllGet()));
  // With a spin left the video button appears; otherwise the one that just closes the popup takes
  // its place.
  Place(record->CanSpineNew() ? RectTransformButtonSpin : RectTransformButtonSpinTomo, ButtonSpinShowPos);
}

void PopupDailyWheelNew::Show() {
  OpenWheel();
  const PlayerDataSystem* record = PlayerDataSystem::Instance();
  const bool saved = record->GetDailyWheelSaveGiftNew() != DailyWheelSaveGift::None;
  // The full drop plays while the day has no spin yet and no prize waits. After 3 spins with more
  // left, the fall and bounce are skipped but the settling move still plays; with a prize waiting
  // or no spin left all three are skipped.
  DropIn(saved || record->GetTodayUseNewWheelTimes() > 0, saved || !record->CanSpineNew());
}

void PopupDailyWheelNew::DropEnded() {
  // The buttons are placed before the prize popup opens over them, so the wheel is complete once
  // that popup closes.
  ShowSpinButton(true);
  ShowXButton(true);
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const int saved =
      AdWheelPrizes::SectorOfGift(record->GetDailyWheelSaveGiftNew(), record->RecordGetWheelRewardIndexes());
  if (saved >= 0) ShowReward(saved);
}

void PopupDailyWheelNew::OpenFrame() { DailyRollover::CheckNow(); }

void PopupDailyWheelNew::OnDayRollover() {
  // A wheel still dropping is left alone because DropEnded refreshes the buttons itself, and a
  // turning one because the prize popup does so after collecting.
  if (IsOpen() && !WheelGroupMoving() && AtRest()) ShowSpinButton(true);
}

void PopupDailyWheelNew::DoOnDownSpin() { SetSpinAdsIcon(true); }

void PopupDailyWheelNew::DoOnUpSpin() {
  SetSpinAdsIcon(false);
  // OfferSavedPrize comes last since it has a side effect: it opens the prize popup. The cheaper
  // tests must pass before that may happen.
  if (!PlayerDataSystem::Instance()->CanSpineNew() || !AtRest() || OfferSavedPrize()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_WheelSpinAgain();
  AdsSystem::Instance()->ShowRewardVideo(
      ENGINE_BIND(void(), this, PopupDailyWheelNew, AdsCallBackSpin));
}

void PopupDailyWheelNew::AdsCallBackSpin() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The conditions are tested again because time passes while the video runs: the popup may have
  // closed, or the day or the record may have changed.
  if (!IsOpen() || !AtRest() || !record->CanSpineNew() || OfferSavedPrize()) return;
  // Returning here also keeps StartSpin from drawing when every sector is already won and none is
  // left to weigh.
  if (IsAllGet()) {
    // The video pays for clearing the marks; no spin is used.
    record->ResetRecordGetWheelRewardIndexes();
    record->Save();
    ShowSpinButton(true);
    return;
  }
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_WheelSpinAgain();
  StartSpin();
}

bool PopupDailyWheelNew::OfferSavedPrize() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const int saved =
      AdWheelPrizes::SectorOfGift(record->GetDailyWheelSaveGiftNew(), record->RecordGetWheelRewardIndexes());
  if (saved < 0) return false;
  ShowReward(saved);
  return true;
}

void PopupDailyWheelNew::StartSpin() {
  AnalyticsSystem::PlayDailyWheel();
  // The draw yields the angle to stop at, not a sector index. Sectors already won take no part in
  // it.
  const float target = WheelProbability::MathProbabilityNew(
      AdWheelPrizes::WeightsNotWon(PlayerDataSystem::Instance()->RecordGetWheelRewardIndexes()));
  // Booking comes before the rotation, so closing the game in mid-spin loses neither the count nor
  // the prize.
  WheelSpinBook::BeginAdSpin(target);
  BeginRotation(target);
}

void PopupDailyWheelNew::ShowReward(int index) {
  if (PopupDailyWheelRewardNew* reward = UIStation::Canvas<PopupDailyWheelRewardNew>()) reward->Show(index);
}

void PopupDailyWheelNew::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupDailyWheelNew::EscapeDo() {
  // The back key is ignored while the wheel turns or drops, so it cannot cut either short.
  if (CanEscape()) DoClose();
}

void PopupDailyWheelNew::Hide() {
  GUIBase::Hide();
  StopCat();
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
  if (AdManager* ads = AdManager::Instance()) ads->PopFeedStack();
}
