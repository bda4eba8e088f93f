#pragma once
// Holds a box's current state: a change ends the old state, makes the new
// one current and starts it. The replaced state stays alive until the change
// returns, so a state may change state from its own hooks.

#include <memory>

#include "game/field/box/IBoxState.h"

class BoxStateContext {
 public:
  void SetState(std::shared_ptr<IBoxState> newState);
  IBoxState* State() const { return state_.get(); }

  void StateUpdate();
  void StatePointerDown();
  void StatePointerUp();

 private:
  std::shared_ptr<IBoxState> state_;
};
