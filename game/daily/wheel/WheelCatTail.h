#pragma once
// The pointer over a wheel: a cat's tail that flicks each time a peg on the
// wheel's rim passes under it while the wheel turns. It waits (WaitTouch)
// until a peg crosses the straight-up line through the wheel's centre, then
// flicks (Tween: the "Touch" sound and a quick swing to -30 degrees and back)
// and waits again. It rests while its wheel is idle or showing its prize.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/update/IUpdateMono.h"

namespace engine {
class RectTransform;
}

class PopupDailyWheel;
class PopupDailyWheelNew;
class WheelPopupBase;

enum class eWheelCatTailState { WheelCatTailStataWaitTouch = 1, WheelCatTailStataTween = 2 };

class WheelCatTail : public engine::Component, public IUpdateMono {
 public:
  static constexpr float SWING_DEGREES = -30;
  static constexpr float SWING_SECONDS = 0.1f;
  // A peg counts as passing when it crosses the up line by less than this much in one frame.
  static constexpr float CROSSING_DEGREES = 45;

  bool IsPopupDailyWheelNew = false;
  engine::Ref<PopupDailyWheel> PopupDailyWheel_;
  engine::Ref<PopupDailyWheelNew> PopupDailyWheelNew_;
  engine::Ref<engine::RectTransform> RectTransformCatTail;
  engine::AnimationCurve AnimationCurveCatTail;
  // The six pegs on the wheel's rim (children of the rotating wheel).
  std::vector<engine::Ref<engine::RectTransform>> Pegs;
  eWheelCatTailState WheelCatTailStateNow = eWheelCatTailState::WheelCatTailStataWaitTouch;
  int Flicks = 0;  // flicks since the popup was made (the dump shows the pointer working)

  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

  // The signed angle (-180, 180] of a point seen from the centre, 0 straight up, growing anticlockwise.
  static float AngleFromUp(float dx, float dy);

 protected:
  void Start() override;

 private:
  WheelPopupBase* Wheel() const;
  void WaitTouch();
  void Flick();
  std::vector<float> lastAngles_;
  bool registered_ = false;
};
