/*
 * Passes the engine's pointer and frame callbacks to the current state. Start enters Idle, and the
 * states themselves then ask for the next one through SetState. Events that arrive before Start
 * find no state and are dropped.
 */
#include "game/field/TouchController.h"

#include <memory>

#include "game/field/TouchStateDrag.h"
#include "game/field/TouchStateIdle.h"

void TouchController::Start() { SetState(TouchNowState::Idle); }

void TouchController::Update() { touchContext_.StateUpdate(); }

void TouchController::SetState(TouchNowState state) {
  std::shared_ptr<ITouchState> next;
  switch (state) {
    case TouchNowState::Idle:
      next = std::make_shared<TouchStateIdle>(this);
      break;
    case TouchNowState::Drag:
      next = std::make_shared<TouchStateDrag>(this);
      break;
    // None ends here: the current state and nowState_ stay as they are.
    default:
      return;
  }
  // Written before the context switches, because the new state's StateStart may call SetState
  // again and its value must be the one that remains.
  nowState_ = state;
  touchContext_.SetState(std::move(next));
}

void TouchController::OnPointerDown(engine::EventSystems::PointerEventData& eventData) {
  touchContext_.StatePointerDown(eventData);
}

void TouchController::OnBeginDrag(engine::EventSystems::PointerEventData& eventData) {
  touchContext_.StateBeginDrag(eventData);
}

void TouchController::OnDrag(engine::EventSystems::PointerEventData& eventData) {
  touchContext_.StateDrag(eventData);
}

void TouchController::OnEndDrag(engine::EventSystems::PointerEventData& eventData) {
  touchContext_.StateEndDrag(eventData);
}

void TouchController::OnPointerUp(engine::EventSystems::PointerEventData& eventData) {
  touchContext_.StatePointerUp(eventData);
}
