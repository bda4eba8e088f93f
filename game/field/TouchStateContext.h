#pragma once
// Holds a TouchController's current state and forwards the controller's
// frame and pointer events to it. A change ends the old state, makes the new
// one current and starts it; a StateStart may change state again at once,
// and that nested change runs completely inside it. A state stays alive
// until the event it is handling returns, even when it changes state
// during that event.

#include <memory>

#include "game/field/ITouchState.h"

class TouchStateContext {
 public:
  void SetState(std::shared_ptr<ITouchState> state);
  ITouchState* current() const { return current_.get(); }

  void StateUpdate();
  void StatePointerDown(engine::EventSystems::PointerEventData& eventData);
  void StateBeginDrag(engine::EventSystems::PointerEventData& eventData);
  void StateDrag(engine::EventSystems::PointerEventData& eventData);
  void StateEndDrag(engine::EventSystems::PointerEventData& eventData);
  void StatePointerUp(engine::EventSystems::PointerEventData& eventData);

 private:
  std::shared_ptr<ITouchState> current_;
};
