#pragma once
// Holds the box cloner's current state: a change ends the old state, makes
// the new one current and starts it. The replaced state stays alive until
// the change returns, so a state may change state from its own hooks.

#include <memory>

#include "game/field/box/IBoxClonerState.h"

class BoxClonerStateContext {
 public:
  void SetState(std::shared_ptr<IBoxClonerState> newState);
  IBoxClonerState* State() const { return state_.get(); }

  void StateUpdate();
  void StateOnDown();
  void StateOnUp();

 private:
  std::shared_ptr<IBoxClonerState> state_;
};
