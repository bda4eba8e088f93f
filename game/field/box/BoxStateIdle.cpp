/*
 * Opens the box on release; a press alone does nothing here.
 */
#include "game/field/box/BoxStateIdle.h"

#include "game/field/box/Box.h"

BoxStateIdle::BoxStateIdle(::Box* box) : IBoxState(box) { box->BoxNowState = eBoxNowState::Idle; }

void BoxStateIdle::StatePointerUp() { Box()->OpenBox(); }
