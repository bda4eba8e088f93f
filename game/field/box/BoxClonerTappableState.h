#pragma once
// Base of the box cloner states in which the machine can be tapped: a press
// shrinks the box graphic with a sound, a release takes one second off the
// countdown and blinks the eye.

#include "game/field/box/IBoxClonerState.h"

class BoxClonerTappableState : public IBoxClonerState {
 public:
  using IBoxClonerState::IBoxClonerState;
  void StateOnDown() override;
  void StateOnUp() override;
};
