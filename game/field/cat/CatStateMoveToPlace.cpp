/*
 * Hands the whole move to the cat: entry passes SetMovement the state that follows, which a
 * derived class can choose through the protected constructor.
 */
#include "game/field/cat/CatStateMoveToPlace.h"

#include "game/field/cat/Cat.h"

CatStateMoveToPlace::CatStateMoveToPlace(::Cat* cat)
    : CatStateMoveToPlace(cat, eCatNowState::MoveToPlace, eCatNowState::Idle) {}

CatStateMoveToPlace::CatStateMoveToPlace(::Cat* cat, eCatNowState own, eCatNowState nextState)
    : ICatState(cat), nextState_(nextState) {
  cat->catNowState = own;
}

void CatStateMoveToPlace::StateStart() { Cat()->SetMovement(nextState_); }
