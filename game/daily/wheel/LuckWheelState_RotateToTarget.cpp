/*
 * Brakes the wheel over a fixed number of steps and then switches to the reward state.
 */
#include "game/daily/wheel/LuckWheelState_RotateToTarget.h"

#include "game/daily/wheel/LuckWheelState_RotateLoop.h"

void LuckWheelState_RotateToTarget::StateStart() {
  // Snaps to the exact starting point, because the loop may hand over anywhere in its window and
  // that error would carry through to the stop.
  SetAngle(target_ - LuckWheelState_RotateLoop::SLOW_DOWN_LEAD);
}

void LuckWheelState_RotateToTarget::StateUpdate() {
  // Counting down first makes the first step 9.96; using the speed before the decrement would turn
  // 1255 degrees and overshoot by 10.
  --stepsLeft_;
  Speed = static_cast<float>(stepsLeft_) * DECELERATION;
  SetAngle(Angle() + Speed);
  if (stepsLeft_ <= 0) wheel_.SetState(eLuckyWheelState::Reward);
}
