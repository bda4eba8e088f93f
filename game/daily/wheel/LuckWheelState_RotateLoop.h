#pragma once
// Full speed (10 degrees a frame) until the wheel has passed, LoopTimesMax
// times, the window of 10 degrees either side of the point 165 degrees before
// the target, where the slow-down (RotateToTarget) must begin to end on it.

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckWheelState_RotateLoop : public ILuckyWheelState {
 public:
  // The slow-down covers this much more than whole turns; the loop hands over this far before the target.
  static constexpr float SLOW_DOWN_LEAD = 165;
  static constexpr float WINDOW = 10;

  explicit LuckWheelState_RotateLoop(ILuckyWheel& wheel)
      : ILuckyWheelState(wheel, eLuckyWheelState::RotateLoop) {}

  float CheckTarget = 0;
  float MinCheck = 0;
  float MaxCheck = 0;
  float Speed = 10;
  int LoopTimes = 0;
  int LoopTimesMax = 1;
  int NowAngle = 0;

  void StateStart() override;
  void StateUpdate() override;
};
