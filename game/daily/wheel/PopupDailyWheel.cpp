/*
 * Runs the lucky wheel popup from opening to reward. Show picks the reward cat and drops the wheel
 * in; DropEnded then brings up the buttons and offers a prize still saved. A spin starts from the
 * free button or from the reward of a video, and both go through StartSpin, which records the
 * drawn result before the rotation begins. Today's spin count and the saved gift live in
 * PlayerDataSystem, and they decide which button shows and whether a spin may start.
 */
#include "game/daily/wheel/PopupDailyWheel.h"

#include <algorithm>
#include "content/ui/PopupRegistration.h"
#include "game/daily/DailyTemplateFields.h"

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/daily/DailyRollover.h"
#include "game/daily/DailyTexts.h"
#include "game/daily/wheel/LuckyWheelPrizes.h"
#include "game/daily/wheel/PopupDailyWheelReward.h"
#include "game/daily/wheel/WheelProbability.h"
#include "game/daily/wheel/WheelSpinBook.h"
#include "game/field/GameSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupDailyWheel, DailyWheel) {
  using engine::TemplateFields;
  std::vector<engine::TemplateField> fields;
  // The fields shared by the wheel popups come first; the three added below belong to this popup
  // alone.
  daily_fields::AddWheelFields<PopupDailyWheel>(fields);
  fields.push_back(
      TemplateFields::Bind("RectTransformButtonSpinAgain", &PopupDailyWheel::RectTransformButtonSpinAgain));
  fields.push_back(TemplateFields::Bind("ButtonSpinAgain", &PopupDailyWheel::ButtonSpinAgain));
  fields.push_back(TemplateFields::Bind("ImageItem4", &PopupDailyWheel::ImageItem4));
  return fields;
}

namespace {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

void Place(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 at) {
  if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(at);
}

}  // namespace

void PopupDailyWheel::Open() {
  if (PopupDailyWheel* popup = UIStation::Canvas<PopupDailyWheel>()) popup->Show();
}

void PopupDailyWheel::Awake() {
  // A second Awake would add the listeners again and make one press act twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonSpin.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDailyWheel, DoSpin));
  if (auto* button = ButtonX.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDailyWheel, DoClose));
  // Listens for press and release instead of a click: pressing changes the ad icon, and releasing
  // restores it and asks for the video.
  if (auto* again = RectTransformButtonSpinAgain.Get()) {
    if (auto* listener = engine::EventTriggerListener::Get(again->gameObject())) {
      listener->onDown =
          engine::EventTriggerListener::VoidDelegate([this](engine::GameObject*) { DoOnDownSpinAgain(); });
      listener->onUp =
          engine::EventTriggerListener::VoidDelegate([this](engine::GameObject*) { DoOnUpSpinAgain(); });
    }
  }
  GameSystem::DayRolledOver.Add(ENGINE_BIND(void(), this, PopupDailyWheel, OnDayRollover));
}

void PopupDailyWheel::OnDestroy() {
  // DayRolledOver is reached through the class, not through this popup, so the handler has to be
  // removed or the event would keep a binding to a destroyed object.
  GameSystem::DayRolledOver.Remove(ENGINE_BIND(void(), this, PopupDailyWheel, OnDayRollover));
  RunTimeCoroutine.Cancel();
  WheelPopupBase::OnDestroy();
}

// A best level of 20 with a box-level power-up of 5 compares 16 with 6 and gives 16; a power-up of
// 18 gives 19. For a new player the box side keeps the result up: best 3 and power-up 0 compare -1
// with 1 and give 1.
int PopupDailyWheel::RewardCatLevel(int bestCatLevel, int boxLevelLevel) {
  const int m = bestCatLevel - REWARD_CAT_LEVELS_BELOW_BEST;
  const int b = boxLevelLevel + 1;
  return b >= m ? b : m;
}

void PopupDailyWheel::ChooseRewardCat() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const int level = RewardCatLevel(cats->Level(record->GetMaxCat()), record->GetBoxLevelLevel());
  // A level past the stage's last cat gives its best cat.
  std::optional<std::string> id = cats->LevelToID(GameSystem::NowStage(), level);
  if (!id)
    id = cats->LevelToID(GameSystem::NowStage(), std::min(level, cats->MaxLevel(GameSystem::NowStage())));
  // An empty ID means that even the capped level found no cat.
  rewardCatID_ = id.value_or("");
  if (engine::UI::Image* picture = ImageItem4.Get())
    if (auto sprite = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, cats->Asset(rewardCatID_)))
      picture->SetSprite(sprite);
}

void PopupDailyWheel::Show() {
  OpenWheel();
  // Must come before the drop, because DropEnded may open the reward popup at once and hands it
  // this cat's ID.
  ChooseRewardCat();
  const PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The drop is quick when a prize is waiting or the player has already spun today.
  const bool quick =
      record->GetDailyWheelSaveGift() != DailyWheelSaveGift::None || record->GetTodayUseWheelTimes() > 0;
  DropIn(quick, quick);
}

void PopupDailyWheel::DropEnded() {
  ShowSpinButton(true);
  ShowXButton(true);
  // SectorOf gives -1 when nothing is saved, so the reward popup opens only for a real prize.
  const int saved = LuckyWheelPrizes::SectorOf(PlayerDataSystem::Instance()->GetDailyWheelSaveGift());
  if (saved >= 0) ShowReward(saved);
}

void PopupDailyWheel::ShowSpinButton(bool show) {
  // Both buttons are parked out of view first, so each later step only has to place the ones that
  // apply.
  Place(RectTransformButtonSpin, HIDE_POS);
  Place(RectTransformButtonSpinAgain, HIDE_POS);
  if (!show) return;
  const engine::Vector2 at =
      DpiRatioSystem::NowDPI() == eDPI::DPI_18_9 ? ButtonSpinShowPos_9_18 : ButtonSpinShowPos;
  Place(RectTransformButtonSpin, at);
  const int spins = PlayerDataSystem::Instance()->GetTodayUseWheelTimes();
  // With no spin used, the button is live and labelled; after that it shows the countdown.
  if (spins > 0) {
    RunSpinTime();
  } else {
    RunTimeCoroutine.Cancel();
    LabelSpin();
  }
  // After exactly one spin the video button takes the same spot as the countdown button; from the
  // second spin on, only the countdown remains.
  if (spins == 1) Place(RectTransformButtonSpinAgain, at);
}

void PopupDailyWheel::LabelSpin() {
  DailyTexts::Set(TextSpin.Get(), DailyTexts::Text("Button_Spin"));
  if (auto* button = ButtonSpin.Get()) button->SetInteractable(true);
}

void PopupDailyWheel::RunSpinTime() {
  // Cancels the running countdown first, so that two of them never write the same label.
  RunTimeCoroutine.Cancel();
  RunTimeCoroutine = StartSequence(SpinTime());
}

engine::Sequence PopupDailyWheel::SpinTime() {
  if (auto* button = ButtonSpin.Get()) button->SetInteractable(false);
  while (true) {
    // The clock and the day's end are read again on each pass, so a change in either shows on the
    // next frame.
    const engine::DateTime now = engine::GameClock().Now();
    const engine::DateTime tomorrow = PlayerDataSystem::Instance()->GetTommorow();
    if (now >= tomorrow) {
      // The day turned with the wheel open: the rollover gives the free spin back (and refreshes the
      // buttons).
      if (!DailyRollover::CheckNow()) LabelSpin();
      co_return;
    }
    if (auto* text = TextSpin.Get())
      text->SetText(UsefullMethod::TimeString(static_cast<int>((tomorrow - now).TotalSeconds())));
    co_await engine::NextFrame();
  }
}

// SpinTime makes this check too, but its countdown is not running while the day's free spin is
// unused.
void PopupDailyWheel::OpenFrame() { DailyRollover::CheckNow(); }

void PopupDailyWheel::OnDayRollover() {
  // A spin in progress is left alone, as its reveal shows the buttons itself; a closed popup gets
  // them from DropEnded at its next opening.
  if (IsOpen() && !WheelGroupMoving() && AtRest()) ShowSpinButton(true);
}

void PopupDailyWheel::DoSpin() {
  // OfferSavedPrize opens the reward popup as a side effect, so it is tested last, once a spin
  // would otherwise be allowed.
  if (!PlayerDataSystem::Instance()->CanSpine() || !AtRest() || OfferSavedPrize()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  TutorialSystem* tutorial = TutorialSystem::Instance();
  if (!tutorial->HadTip(eFeatureTip::DailyWheel)) tutorial->TouchTip(eFeatureTip::DailyWheel);
  StartSpin();
  // Locks the free button and starts its countdown while the wheel is still turning.
  RunSpinTime();
}

void PopupDailyWheel::DoOnDownSpinAgain() { SetSpinAdsIcon(true); }

void PopupDailyWheel::DoOnUpSpinAgain() {
  // Restores the icon before any check, so a refused press does not leave it changed.
  SetSpinAdsIcon(false);
  if (PlayerDataSystem::Instance()->GetTodayUseWheelTimes() != 1 || !AtRest() || OfferSavedPrize()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_WheelSpinAgain();
  // Only asks for the video; the spin itself begins in the callback.
  AdsSystem::Instance()->ShowRewardVideo(
      ENGINE_BIND(void(), this, PopupDailyWheel, AdsCallBackSpinAgain));
}

void PopupDailyWheel::AdsCallBackSpinAgain() {
  // One video, one spin: a late or repeated reward finds the spin already taken.
  if (PlayerDataSystem::Instance()->GetTodayUseWheelTimes() != 1 || !AtRest() || !IsOpen() ||
      OfferSavedPrize())
    return;
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_WheelSpinAgain();
  StartSpin();
}

bool PopupDailyWheel::OfferSavedPrize() {
  const int saved = LuckyWheelPrizes::SectorOf(PlayerDataSystem::Instance()->GetDailyWheelSaveGift());
  // A new spin would record its own result in the single saved gift, so the waiting prize has to
  // be offered first.
  if (saved < 0) return false;
  ShowReward(saved);
  return true;
}

void PopupDailyWheel::StartSpin() {
  AnalyticsSystem::PlayDailyWheel();
  const float target = WheelProbability::MathProbability();
  // The same target is recorded and then rotated to, so the prize saved and the sector the wheel
  // stops on come from one draw. Recording must stay ahead of BeginRotation, or quitting during
  // the turn would lose the prize.
  WheelSpinBook::BeginLuckySpin(target);
  BeginRotation(target);
}

void PopupDailyWheel::ShowReward(int index) {
  if (PopupDailyWheelReward* reward = UIStation::Canvas<PopupDailyWheelReward>())
    reward->Show(index, RewardCatID());
}

void PopupDailyWheel::DoGetSaveGift() {
  const DailyWheelSaveGift gift = PlayerDataSystem::Instance()->GetDailyWheelSaveGift();
  // Both gifts have a sector (Cat 3, GiftBox 5), so the index passed on is never -1.
  if (gift == DailyWheelSaveGift::Cat || gift == DailyWheelSaveGift::GiftBox)
    ShowReward(LuckyWheelPrizes::SectorOf(gift));
}

void PopupDailyWheel::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupDailyWheel::EscapeDo() {
  if (CanEscape()) DoClose();
}

void PopupDailyWheel::Hide() {
  GUIBase::Hide();
  StopCat();
  // The countdown is not needed while closed; ShowSpinButton starts it again after the next drop.
  RunTimeCoroutine.Cancel();
  // Brings up the wheel's tip if the player leaves while a free spin is still available.
  if (PlayerDataSystem::Instance()->CanSpine()) UISystem::Instance()->ShowTipsDailyWheel(true);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
  if (AdManager* ads = AdManager::Instance()) ads->PopFeedStack();
}
