/*
 * Puts the cat on the tutorial layer when built and sends presses straight to BeginDrag.
 */
#include "game/field/cat/CatStateIdleTutorial.h"

#include "game/field/cat/Cat.h"

CatStateIdleTutorial::CatStateIdleTutorial(::Cat* cat) : CatStateIdle(cat, eCatNowState::IdleTutorial) {
  cat->SetLayer(::Cat::LayerTutorial);
}

void CatStateIdleTutorial::StatePointerDown() { BeginDrag(eCatNowState::DragTutorial); }
