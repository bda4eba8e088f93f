/*
 * Counts down at rate 1; entering it restores the idle animation and clears a notice left by the
 * Full state.
 */
#include "game/field/box/BoxClonerStateIdle.h"

#include "game/field/box/BoxCloner.h"

BoxClonerStateIdle::BoxClonerStateIdle(::BoxCloner* boxCloner) : BoxClonerTappableState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::Idle;
}

void BoxClonerStateIdle::StateStart() {
  BoxCloner()->PlayIdleAnimation();
  BoxCloner()->ShowFull(false);
}

void BoxClonerStateIdle::StateUpdate() { BoxCloner()->CountDown(1); }
