#pragma once
// A TouchController following the finger: each drag event puts its object at
// the pointer's point in the world as the main camera sees it, on the z = 0
// plane; releasing the pointer goes back to rest.

#include "game/field/ITouchState.h"

class TouchStateDrag : public ITouchState {
 public:
  using ITouchState::ITouchState;

  void StateDrag(engine::EventSystems::PointerEventData& eventData) override;
  void StatePointerUp(engine::EventSystems::PointerEventData& eventData) override;

 private:
  bool reportedNoCamera_ = false;
};
