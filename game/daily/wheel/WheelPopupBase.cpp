/*
 * Drives the parts common to both wheel popups: opening, the drop-in, the per-frame spin step and
 * the start of a rotation. A derived popup calls OpenWheel, then DropIn, which ends in its
 * DropEnded; later it calls BeginRotation, and UpdateDo advances the state context each frame
 * while the popup is open. The state and the target angle are kept here and exposed to the spin
 * states through the ILuckyWheel interface.
 */
#include "game/daily/wheel/WheelPopupBase.h"

#include "content/ui/UIStation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/update/UpdateSystem.h"
#include "game/daily/wheel/WheelAngle.h"
#include "services/ads/AdManager.h"

void WheelPopupBase::Start() {
  // Registering twice would advance the spin two steps a frame.
  if (registered_) return;
  registered_ = true;
  UpdateSystem::Instance()->AddToList(this);
}

// A drop still waiting on a tween would otherwise resume on a destroyed popup.
void WheelPopupBase::OnDestroy() { drop_.Cancel(); }

bool WheelPopupBase::IsActive() { return gameObject()->activeSelf(); }

void WheelPopupBase::UpdateDo() {
  if (!IsOpen()) return;
  OpenFrame();
  context_.UpDataDo();
}

engine::UI::Image* WheelPopupBase::GetImageMask(int index) {
  return index >= 0 && index < static_cast<int>(ImagesMask.size())
             ? ImagesMask[static_cast<std::size_t>(index)].Get()
             : nullptr;
}

engine::RectTransform* WheelPopupBase::GetRectTransformWheel() { return RectTransformWheel.Get(); }

float WheelPopupBase::WheelAngle() const {
  const engine::RectTransform* wheel = RectTransformWheel.Get();
  return wheel ? WheelAngle::Normalize(wheel->transform()->localRotationZ()) : 0.0f;
}

void WheelPopupBase::ShowXButton(bool show) {
  if (engine::RectTransform* button = RectTransformButtonX.Get())
    button->SetAnchoredPosition(show ? ButtonXShowPos : HIDE_POS);
}

void WheelPopupBase::SetSpinAdsIcon(bool pressed) {
  // A missing sprite leaves the current icon in place.
  if (engine::UI::Image* icon = ImageAds.Get())
    if (const SpritePtr& sprite = SpritesAds[pressed ? 1 : 0]) icon->SetSprite(sprite);
}

void WheelPopupBase::ResetMasks() {
  for (const auto& ref : ImagesMask) {
    if (engine::UI::Image* mask = ref.Get()) {
      // A highlight tween still running would write its alpha back over the zero set below.
      engine::Tweens::Kill(mask);
      engine::Color color = mask->color();
      color.a = 0;
      mask->SetColor(color);
    }
  }
}

void WheelPopupBase::OpenWheel() {
  GUIBase::Show();
  if (engine::SkeletonAnimation* cat = SkeletonAnimationCat.Get()) cat->Play("Idle", true);
  ResetMasks();
  SetState(eLuckyWheelState::Idle);
  ShowSpinButton(false);
  ShowXButton(false);
}

void WheelPopupBase::StopCat() {
  if (engine::SkeletonAnimation* cat = SkeletonAnimationCat.Get()) cat->Stop();
}

void WheelPopupBase::DropIn(bool quickFall, bool quickSettle) {
  // The old drop goes first, so that two sequences never move the group at once or call DropEnded
  // twice.
  drop_.Cancel();
  drop_ = StartSequence(Drop(quickFall, quickSettle));
}

engine::Sequence WheelPopupBase::Drop(bool quickFall, bool quickSettle) {
  dropping_ = true;
  engine::RectTransform* group = RectTransformWheelGroup.Get();
  if (group) {
    const engine::Vector2 at = group->anchoredPosition();
    group->SetAnchoredPosition({at.x, DROP_FROM});
    // One helper makes all three moves. A quick one is completed on the spot, so the group jumps
    // to the move's end height. An empty curve leaves the tween's default easing.
    auto move = [group](float y, float seconds, const engine::AnimationCurve& curve, bool quick) {
      engine::Tween tween = engine::Tweens::LocalMoveY(group->transform(), y, seconds).SetTarget(group);
      if (curve.length() > 0) tween.SetEase(curve);
      if (quick) tween.Complete();
      return tween;
    };
    // The group falls from 3000 to 0, rises to 300 and settles at 50. It is tested again after
    // each wait because it may be destroyed in the meantime.
    co_await move(0, DROP_SECONDS, AnimationCurveWheelGroupDrop1, quickFall);
    if (RectTransformWheelGroup)
      co_await move(DROP_BOUNCE, BOUNCE_SECONDS, AnimationCurveWheelGroupDrop2, quickFall);
    if (RectTransformWheelGroup)
      co_await move(DROP_REST, SETTLE_SECONDS, AnimationCurveWheelGroupDrop2, quickSettle);
  }
  // The flag is lowered before DropEnded, so whatever that calls already sees a landed wheel.
  dropping_ = false;
  DropEnded();
  if (AdManager* ads = AdManager::Instance()) ads->ClearPopupAd();
}

void WheelPopupBase::BeginRotation(float target) {
  // The target is stored before the state changes, so the spin states find the new angle from
  // their first step.
  targetEulerAngleZ_ = target;
  ResetMasks();
  SetState(eLuckyWheelState::RotateSpeedUp);
  if (AdManager* ads = AdManager::Instance()) ads->PushFeedStack();
}
