/*
 * Reuses the ordinary move home, supplying only the tutorial's own state and resting state.
 */
#include "game/field/cat/CatStateBackToPlaceTutorial.h"

CatStateBackToPlaceTutorial::CatStateBackToPlaceTutorial(::Cat* cat)
    : CatStateMoveToPlace(cat, eCatNowState::BackToPlaceTutorial, eCatNowState::IdleTutorial) {}
