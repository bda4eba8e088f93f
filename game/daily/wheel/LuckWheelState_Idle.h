#pragma once
// The wheel stands still, waiting for a spin.

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckWheelState_Idle : public ILuckyWheelState {
 public:
  explicit LuckWheelState_Idle(ILuckyWheel& wheel) : ILuckyWheelState(wheel, eLuckyWheelState::Idle) {}
};
