/*
 * Builds the normal drag with the tutorial's own state value and drop check.
 */
#include "game/field/cat/CatStateDragTutorial.h"

CatStateDragTutorial::CatStateDragTutorial(::Cat* cat)
    : CatStateDrag(cat, eCatNowState::DragTutorial, eCatNowState::CheckPlaceTutorial) {}
