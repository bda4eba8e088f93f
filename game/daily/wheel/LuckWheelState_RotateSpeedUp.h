#pragma once
// The wheel gathers speed, 0.16 degrees per frame more each frame, up to
// MaxSpeed; then it turns at full speed (RotateLoop).

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckWheelState_RotateSpeedUp : public ILuckyWheelState {
 public:
  static constexpr float ACCELERATION = 0.16f;

  explicit LuckWheelState_RotateSpeedUp(ILuckyWheel& wheel)
      : ILuckyWheelState(wheel, eLuckyWheelState::RotateSpeedUp) {}

  float Speed = 0;
  float MaxSpeed = 10;

  void StateStart() override;
  void StateUpdate() override;
};
