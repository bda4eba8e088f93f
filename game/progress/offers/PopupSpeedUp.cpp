/*
 * Moves the band, label and ball with tweens that Play starts and then outwaits with timers. Show
 * cancels an earlier run and puts the parts back through ResetParts before it starts Play; Play
 * ends with the same reset and hides the popup. A part that is not bound is skipped.
 */
#include "game/progress/offers/PopupSpeedUp.h"

#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

POPUP_REGISTRATION(PopupSpeedUp, SpeedUp) {
  using engine::TemplateFields;
  return OfferPopup::Fields(
      {TemplateFields::Bind("RectTransformBackPanel", &PopupSpeedUp::RectTransformBackPanel),
       TemplateFields::Bind("RectTransformLabel", &PopupSpeedUp::RectTransformLabel),
       TemplateFields::Bind("SkeletonAnimationBall", &PopupSpeedUp::SkeletonAnimationBall),
       TemplateFields::Bind("DurationTween", &PopupSpeedUp::DurationTween),
       TemplateFields::Bind("AnimationCurveMoveOut", &PopupSpeedUp::AnimationCurveMoveOut)});
}

namespace {

// The target set here is what lets ResetParts find and kill this tween. The lambdas keep the plain
// pointer, so the label must outlive the tween.
engine::Tween MoveLabel(engine::RectTransform* label, engine::Vector2 to, float duration) {
  return engine::Tweens::To([label] { return label->anchoredPosition(); },
                            [label](engine::Vector2 at) { label->SetAnchoredPosition(at); }, to, duration)
      .SetTarget(label);
}

}  // namespace

void PopupSpeedUp::ResetParts() {
  // Tweens still running (they write after this frame's sequences) must not move the parts afterwards.
  if (auto* panel = RectTransformBackPanel.Get()) engine::Tweens::Kill(panel->transform());
  // Killed by the label object because MoveLabel targets it, whereas the band's tween is found by
  // its transform.
  if (auto* label = RectTransformLabel.Get()) engine::Tweens::Kill(static_cast<const engine::Object*>(label));
  // A height scale of 0 folds the band flat; Play opens it to 1.
  if (auto* panel = RectTransformBackPanel.Get()) panel->transform()->SetLocalScale({1, 0, 1});
  if (auto* label = RectTransformLabel.Get()) label->SetAnchoredPosition(LABEL_START_POS);
  if (auto* ball = SkeletonAnimationBall.Get()) ball->gameObject()->SetActive(false);
}

void PopupSpeedUp::Show() {
  OfferPopup::Show();
  // Cancelled before the reset, or the earlier run could resume, move the parts again and hide the
  // popup in the middle of the new one.
  playing_.Cancel();
  ResetParts();
  playing_ = StartSequence(Play());
}

engine::Sequence PopupSpeedUp::Play() {
  if (auto* panel = RectTransformBackPanel.Get())
    engine::Tweens::Scale(panel->transform(), engine::Vector3{1, 1, 1}, DurationTween);
  co_await engine::WaitSeconds(DurationTween);
  // Not awaited, so the ball starts rolling while the label is still sliding in.
  if (auto* label = RectTransformLabel.Get()) MoveLabel(label, LABEL_STOP_POS, DurationTween);
  if (auto* ball = SkeletonAnimationBall.Get()) {
    ball->gameObject()->SetActive(true);
    if (auto* rect = ball->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, 0});
    ball->Play(BallClip, false);
    // The wait holds a Ref, so it ends if the ball is destroyed instead of reading a dead object.
    engine::Ref<engine::SkeletonAnimation> rolling(ball);
    // Made before the co_await: GCC 12 destroys a lambda capture made inside a co_await expression twice.
    auto rolled = engine::WaitUntil([rolling] { return !rolling || rolling->IsComplete(); });
    co_await rolled;
  }
  if (auto* label = RectTransformLabel.Get())
    MoveLabel(label, LABEL_END_POS, DurationTween).SetEase(AnimationCurveMoveOut);
  if (auto* panel = RectTransformBackPanel.Get())
    engine::Tweens::Scale(panel->transform(), engine::Vector3{1, 0, 1}, DurationTween);
  // Label and band leave together over the same duration, so one wait covers both.
  co_await engine::WaitSeconds(DurationTween);
  ResetParts();
  Hide();
}
