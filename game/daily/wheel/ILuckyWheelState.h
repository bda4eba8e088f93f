#pragma once
// Base of the wheel's spin states. A state is built anew on every change and
// holds the wheel, its rotating transform and the target angle as they were
// when it was built; building it sets the wheel's current state value.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/daily/wheel/ILuckyWheel.h"

class ILuckyWheelState {
 public:
  ILuckyWheelState(ILuckyWheel& wheel, eLuckyWheelState state)
      : wheel_(wheel),
        rectTransformWheel_(wheel.GetRectTransformWheel()),
        target_(wheel.TargetEulerAngleZ()) {
    wheel.SetLuckyWheelStateNow(state);
  }
  virtual ~ILuckyWheelState() = default;
  ILuckyWheelState(const ILuckyWheelState&) = delete;
  ILuckyWheelState& operator=(const ILuckyWheelState&) = delete;

  virtual void StateStart() {}
  virtual void StateUpdate() {}

 protected:
  // The wheel's angle, always in [0, 360); 0 without a wheel transform.
  float Angle() const;
  void SetAngle(float degrees);

  ILuckyWheel& wheel_;
  engine::Ref<engine::RectTransform> rectTransformWheel_;
  float target_;
};
