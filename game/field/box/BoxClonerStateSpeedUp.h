#pragma once
// The machine counting down twice as fast while the speed-up boost runs.

#include "game/field/box/BoxClonerTappableState.h"

class BoxClonerStateSpeedUp : public BoxClonerTappableState {
 public:
  explicit BoxClonerStateSpeedUp(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateUpdate() override;
};
