/*
 * Starts the slide on entry and overrides no pointer hook, which is why taps have no effect.
 */
#include "game/field/box/BoxStateMoveToPlace.h"

#include "game/field/box/Box.h"

BoxStateMoveToPlace::BoxStateMoveToPlace(::Box* box) : IBoxState(box) {
  box->BoxNowState = eBoxNowState::MoveToPlace;
}

void BoxStateMoveToPlace::StateStart() { Box()->MoveToPlace(); }
