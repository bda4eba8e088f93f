/*
 * Swaps the current state and hands each event to it; with no state set, events are dropped.
 */
#include "game/field/TouchStateContext.h"

void TouchStateContext::SetState(std::shared_ptr<ITouchState> state) {
  // The local copy keeps the old state alive until its StateEnd returns.
  if (const std::shared_ptr<ITouchState> old = current_) old->StateEnd();
  current_ = state;
  // Started through the parameter, not current_, so a nested SetState cannot destroy the state
  // whose StateStart is still running. A null state ends the old one and leaves none.
  if (state) state->StateStart();
}

void TouchStateContext::StateUpdate() {
  if (const std::shared_ptr<ITouchState> state = current_) state->StateUpdate();
}

void TouchStateContext::StatePointerDown(engine::EventSystems::PointerEventData& eventData) {
  if (const std::shared_ptr<ITouchState> state = current_) state->StatePointerDown(eventData);
}

void TouchStateContext::StateBeginDrag(engine::EventSystems::PointerEventData& eventData) {
  if (const std::shared_ptr<ITouchState> state = current_) state->StateBeginDrag(eventData);
}

void TouchStateContext::StateDrag(engine::EventSystems::PointerEventData& eventData) {
  if (const std::shared_ptr<ITouchState> state = current_) state->StateDrag(eventData);
}

void TouchStateContext::StateEndDrag(engine::EventSystems::PointerEventData& eventData) {
  if (const std::shared_ptr<ITouchState> state = current_) state->StateEndDrag(eventData);
}

void TouchStateContext::StatePointerUp(engine::EventSystems::PointerEventData& eventData) {
  if (const std::shared_ptr<ITouchState> state = current_) state->StatePointerUp(eventData);
}
