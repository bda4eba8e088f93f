/*
 * Runs the shared check with MergingTutorial as the state after a merge, and resets the other cat
 * in the hook that Merge calls before MoveOutGame.
 */
#include "game/field/cat/CatStateCheckCatTutorial.h"

#include "game/field/cat/Cat.h"

CatStateCheckCatTutorial::CatStateCheckCatTutorial(::Cat* cat, ::Platform* target)
    : CatStateCheckCat(cat, target, eCatNowState::CheckCatTutorial) {}

void CatStateCheckCatTutorial::StateStart() { Check(eCatNowState::MergingTutorial); }

void CatStateCheckCatTutorial::BeforeConsume(::Cat* other) {
  other->SetState(eCatNowState::Idle);
  other->SetLayer(::Cat::LayerCat);
}
