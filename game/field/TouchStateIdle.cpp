/*
 * Switches the controller to Drag when its object is pressed.
 */
#include "game/field/TouchStateIdle.h"

#include "game/field/TouchController.h"

void TouchStateIdle::StatePointerDown(engine::EventSystems::PointerEventData& /*eventData*/) {
  touchController()->SetState(TouchNowState::Drag);
}
