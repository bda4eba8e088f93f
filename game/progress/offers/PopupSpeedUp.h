#pragma once
// The double-speed animation shown when a speed-up starts: a band opens, the
// "2X" label slides in, a ball rolls across it ("roll"), then the label slides
// out, the band closes and the popup hides by itself. It has no pop-in.

#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "game/progress/offers/OfferPopup.h"

namespace engine {
class SkeletonAnimation;
}

class PopupSpeedUp : public OfferPopup {
 public:
  static constexpr engine::Vector2 LABEL_START_POS{3250, -145};
  static constexpr engine::Vector2 LABEL_STOP_POS{250, -145};
  static constexpr engine::Vector2 LABEL_END_POS{-2750, -145};
  static constexpr const char* BallClip = "roll";

  engine::Ref<engine::RectTransform> RectTransformBackPanel;
  engine::Ref<engine::RectTransform> RectTransformLabel;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationBall;
  float DurationTween = 0.25f;
  engine::AnimationCurve AnimationCurveMoveOut;

  void Show() override;
  bool Playing() const { return playing_.IsRunning(); }
  // The back key does not cut the animation short.
  void EscapeDo() override {}

 protected:
  bool PopsIn() const override { return false; }

 private:
  engine::Sequence Play();
  void ResetParts();
  engine::SequenceHandle playing_;
};
