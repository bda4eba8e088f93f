/*
 * Forwards presses and releases to the machine's own tap steps.
 */
#include "game/field/box/BoxClonerTappableState.h"

#include "game/field/box/BoxCloner.h"

void BoxClonerTappableState::StateOnDown() { BoxCloner()->TapDown(); }

void BoxClonerTappableState::StateOnUp() { BoxCloner()->TapUp(); }
