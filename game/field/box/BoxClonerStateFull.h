#pragma once
// No platform is free: the machine shows the full notice and waits; as soon
// as a platform frees up it counts again from the full countdown.

#include "game/field/box/IBoxClonerState.h"

class BoxClonerStateFull : public IBoxClonerState {
 public:
  explicit BoxClonerStateFull(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override;
};
