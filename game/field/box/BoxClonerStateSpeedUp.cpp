/*
 * Counts down at rate 2 with the speed-up animation; like Idle, it clears a leftover full notice
 * on entry.
 */
#include "game/field/box/BoxClonerStateSpeedUp.h"

#include "game/field/box/BoxCloner.h"

BoxClonerStateSpeedUp::BoxClonerStateSpeedUp(::BoxCloner* boxCloner) : BoxClonerTappableState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::SpeedUp;
}

void BoxClonerStateSpeedUp::StateStart() {
  BoxCloner()->PlaySpeedUpAnimation();
  BoxCloner()->ShowFull(false);
}

void BoxClonerStateSpeedUp::StateUpdate() { BoxCloner()->CountDown(2); }
