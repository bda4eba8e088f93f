#pragma once
// Holds a cat's current state. A change ends the old state, makes the new one
// current and starts it; a StateStart may change state again at once, and
// that nested change runs completely inside it. The old state object is kept
// alive until the change that replaced it has returned, so a state may
// safely change state from inside its own hooks.

#include <memory>

#include "engine/ui/PointerEventData.h"
#include "game/field/cat/ICatState.h"

class CatStateContext {
 public:
  void SetState(std::shared_ptr<ICatState> newState);
  ICatState* State() const { return state_.get(); }

  void StateUpdate();
  void StatePointerDown();
  void StateBeginDrag();
  void StateDrag(engine::EventSystems::PointerEventData& pointer);
  void StateEndDrag();
  void StatePointerUp();

 private:
  std::shared_ptr<ICatState> state_;
};
