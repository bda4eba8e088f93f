/*
 * Runs the rating popup from the moment it is queued to the moment it is put away. AskIfDue
 * decides whether to queue it, Show resets the stars and starts the StarsIn sequence, and OnRate
 * opens the market page and closes the popup a moment later. Closing by the button, the back key
 * or the rate button ends in Hide, which stops the star sequence and records the tip that AskIfDue
 * checks first.
 */
#include "game/screen/PopupRate.h"

#include <string>

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/device/Device.h"
#include "framework/device/NativePlugin.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/GameSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"

using Orvane::Framework::Device::Device;

namespace {

// In seconds. Star i starts at 0.3 + i * 0.15, so the fifth starts at 0.9 and is full size at 1.0;
// a star's 0.1 growth ends before the next one begins.
constexpr float kStarsDelay = 0.3f;
constexpr float kStarTime = 0.1f;
constexpr float kStarGap = 0.15f;
constexpr float kHideDelay = 0.25f;

}  // namespace

void PopupRate::PopShow() { UIStation::Instance()->AddToLine<PopupRate>(); }

void PopupRate::AskIfDue() {
  if (TutorialSystem::Instance()->HadTip(eFeatureTip::RatePop)) return;
  // A best cat of level 9 returns here, level 10 goes on.
  if (PlayerDataSystem::Instance()->GetMaxCatLv() < ASK_AT_CAT_LEVEL) return;
  UIStation* station = UIStation::Instance();
  // Looks at both the open popup and the waiting line, so two cats reached in quick succession
  // queue it once.
  if (UIStation::IsOpen(eUI::Rate) || station->IsLiningUp(eUI::Rate)) return;
  PopShow();
}

std::string PopupRate::MarketAddress() {
  return std::string(MARKET_LINK) + std::string(Orvane::Framework::Device::NativePlugin::Package);
}

void PopupRate::Awake() {
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonRate.Get()) {
    button->onClick().Add(ENGINE_BIND(void(), this, PopupRate, OnRate));
    if (auto* listener = engine::EventTriggerListener::Get(button->gameObject())) {
      // Pressing down changes the star sprites at once; the click handler only runs on release.
      listener->onDown = engine::EventTriggerListener::VoidDelegate(
          [this](engine::GameObject*) { OnRatePressed(); }, "OnRatePressed");
    }
  }
  if (auto* button = ButtonClose.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupRate, OnClose));
}

void PopupRate::Show() {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  // Stars start flat at zero width and height, or they would be seen at full size before StarsIn
  // reaches them.
  for (const auto& star : RectTransformsStar)
    if (auto* rect = star.Get()) rect->transform()->SetLocalScale({0, 0, 1});
  // Undoes the pressed sprites that an earlier OnRate left behind.
  ShowStarSprite(0);
  // A sequence left from an earlier Show would otherwise scale the same stars alongside the new
  // one.
  stars_.Cancel();
  stars_ = StartSequence(StarsIn());
}

void PopupRate::Hide() {
  GUIBase::Hide();
  stars_.Cancel();
  // Recorded before ClosePopupCheck, so the tip already counts as shown when that check runs.
  TutorialSystem::Instance()->TouchTip(eFeatureTip::RatePop);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void PopupRate::EscapeDo() { OnClose(); }

void PopupRate::OnClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupRate::ShowStarSprite(std::size_t index) {
  // With a missing sprite the images keep what they show.
  if (index >= SpritesStar.size()) return;
  for (auto* image : {ImageStarL.Get(), ImageStarR.Get()})
    if (image) image->SetSprite(SpritesStar[index]);
}

void PopupRate::OnRatePressed() { ShowStarSprite(1); }

void PopupRate::OnRate() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  ShowStarSprite(1);
  Device::Instance()->OpenURL(MarketAddress());
  StartSequence(HideLater());
}

engine::Sequence PopupRate::HideLater() {
  co_await engine::WaitSeconds(kHideDelay);
  // The player may have closed the popup during the 0.25 s wait; a second Hide would run
  // ClosePopupCheck again.
  if (IsOpen()) Hide();
}

engine::Sequence PopupRate::StarsIn() {
  MusicSystem::Instance()->PlaySound(SoundName::Rate);
  co_await engine::WaitSeconds(kStarsDelay);
  // Stops at the shorter list, so a sixth star would stay at scale zero. An empty reference is
  // skipped but still takes its 0.15 s gap.
  for (std::size_t i = 0; i < RectTransformsStar.size() && i < STAR_SCALES.size(); ++i) {
    if (auto* star = RectTransformsStar[i].Get())
      engine::Tweens::Scale(star->transform(), STAR_SCALES[i], kStarTime).SetEase(AnimationCurveScale);
    co_await engine::WaitSeconds(kStarGap);
  }
}

POPUP_REGISTRATION(PopupRate, Rate) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupRate::RectTransformPopupGroup),
      TemplateFields::Bind("RectTransformsStar", &PopupRate::RectTransformsStar),
      TemplateFields::Bind("ImageStarL", &PopupRate::ImageStarL),
      TemplateFields::Bind("ImageStarR", &PopupRate::ImageStarR),
      TemplateFields::Bind("SpritesStar", &PopupRate::SpritesStar),
      TemplateFields::Bind("ButtonRate", &PopupRate::ButtonRate),
      TemplateFields::Bind("ButtonClose", &PopupRate::ButtonClose),
      TemplateFields::Bind("AnimationCurveScale", &PopupRate::AnimationCurveScale),
  };
}
