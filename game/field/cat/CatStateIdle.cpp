/*
 * Marks the cat as resting on construction and turns a press into a drag, moving the figure
 * between two sorting layers on the way.
 */
#include "game/field/cat/CatStateIdle.h"

#include <string>

#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/field/cat/Cat.h"

CatStateIdle::CatStateIdle(::Cat* cat) : CatStateIdle(cat, eCatNowState::Idle) {}

CatStateIdle::CatStateIdle(::Cat* cat, eCatNowState own) : ICatState(cat) { cat->catNowState = own; }

void CatStateIdle::StateStart() {
  Cat()->SetFigureSortingLayer(std::string(UsefullMethod::SORTINGLAYER_Object));
}

void CatStateIdle::StatePointerDown() {
  // The drag lock is tested here and not in BeginDrag, so a derived state can start a drag without
  // it.
  if (GameSystem::Instance()->IsCatDrag) return;
  BeginDrag(eCatNowState::Drag);
}

void CatStateIdle::BeginDrag(eCatNowState dragState) {
  Cat()->SetFigureSortingLayer(std::string(UsefullMethod::SORTINGLAYER_ObjectDrag));
  Cat()->SetState(dragState);
}
