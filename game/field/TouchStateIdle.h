#pragma once
// The resting state of a TouchController: a press on its object starts
// following the finger.

#include "game/field/ITouchState.h"

class TouchStateIdle : public ITouchState {
 public:
  using ITouchState::ITouchState;

  void StatePointerDown(engine::EventSystems::PointerEventData& eventData) override;
};
