#pragma once
// The slow-down: from 165 degrees before the target the speed falls by 0.04
// degrees a frame from 10 to 0, which turns the wheel 9.96 + 9.92 + ... + 0 =
// 1245 degrees (three turns and 165), so it stops on the target. The speed is
// counted down in whole steps so that it reaches exactly 0 on the last one.

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckWheelState_RotateToTarget : public ILuckyWheelState {
 public:
  static constexpr float DECELERATION = 0.04f;
  static constexpr int STEPS = 250;  // 10 / 0.04

  explicit LuckWheelState_RotateToTarget(ILuckyWheel& wheel)
      : ILuckyWheelState(wheel, eLuckyWheelState::RotateToTarget) {}

  float Speed = 10;

  void StateStart() override;
  void StateUpdate() override;

 private:
  int stepsLeft_ = STEPS;
};
