#pragma once
// The countdown ran out: one box drops on a random free platform. If that
// filled the field the machine goes to Full, else after 0.1 s it counts
// again. Leaving refills the countdown.

#include "engine/sequence/Sequence.h"
#include "game/field/box/IBoxClonerState.h"

class BoxClonerStateClone : public IBoxClonerState {
 public:
  explicit BoxClonerStateClone(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateEnd() override;

 private:
  engine::Sequence WaitThenCount();
  engine::SequenceHandle wait_;
};
