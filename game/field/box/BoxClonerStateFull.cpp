/*
 * Parks the machine behind its full notice and polls the field on each update; the counting state
 * that follows takes the notice down, not StateEnd.
 */
#include "game/field/box/BoxClonerStateFull.h"

#include "game/field/box/BoxCloner.h"
#include "game/field/platform/PlatformManager.h"

BoxClonerStateFull::BoxClonerStateFull(::BoxCloner* boxCloner) : IBoxClonerState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::Full;
}

void BoxClonerStateFull::StateStart() { BoxCloner()->ShowFull(true); }

void BoxClonerStateFull::StateUpdate() {
  if (!PlatformManager::Instance()->IsFull()) BoxCloner()->ToCounting();
}

void BoxClonerStateFull::StateEnd() { BoxCloner()->SetCloneTimer(BoxCloner()->MAX_TIMER()); }
