#pragma once
// During the first tutorial the machine is hidden and touches are limited to
// the tutorial layer; the tutorial drops its own boxes. Its countdown step
// (which would show the tutorial's clone step) never runs while the machine
// is hidden, since hidden objects get no per-frame steps.

#include "game/field/box/IBoxClonerState.h"

class BoxClonerTutorial : public IBoxClonerState {
 public:
  explicit BoxClonerTutorial(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateUpdate() override;
};
