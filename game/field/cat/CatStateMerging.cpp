/*
 * Plays the effect on entry and requests Idle in the same call, so the state needs no update step.
 */
#include "game/field/cat/CatStateMerging.h"

#include "game/field/cat/Cat.h"

CatStateMerging::CatStateMerging(::Cat* cat) : CatStateMerging(cat, eCatNowState::Merging) {}

CatStateMerging::CatStateMerging(::Cat* cat, eCatNowState own) : ICatState(cat) { cat->catNowState = own; }

void CatStateMerging::StateStart() {
  Cat()->PlayMergeEffect();
  Cat()->SetState(eCatNowState::Idle);
}
