/*
 * Carries the figure with the finger while the cat keeps its platform. StateStart and StateEnd
 * form a pair around the drag flag and platform highlights in the shared GameSystem, and releasing
 * the pointer moves on to the drop state given to the constructor.
 */
#include "game/field/cat/CatStateDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/GameSystem.h"
#include "game/field/cat/Cat.h"
#include "game/field/cat/CatStatic.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

CatStateDrag::CatStateDrag(::Cat* cat) : CatStateDrag(cat, eCatNowState::Drag, eCatNowState::CheckPlace) {}

CatStateDrag::CatStateDrag(::Cat* cat, eCatNowState own, eCatNowState dropState)
    : ICatState(cat), dropState_(dropState) {
  cat->catNowState = own;
}

void CatStateDrag::StateStart() {
  ::Cat* cat = Cat();
  GameSystem* game = GameSystem::Instance();
  game->IsCatDrag = true;
  if (cat->CatStatic) cat->CatStatic->ShowHalfAlpha();
  // The world position is kept, so the figure does not jump when it changes parent.
  if (engine::Transform* figure = cat->TransformCatAnimation())
    figure->SetParent(PlatformManager::Instance()->transform(), true);
  cat->PlayDragSound();
  ::Platform* home = cat->Platform();
  game->ShowPlatformBrigt(cat->ID, home ? home->gameObject()->Name() : std::string());
}

void CatStateDrag::StateEnd() {
  GameSystem* game = GameSystem::Instance();
  game->IsCatDrag = false;
  game->HidePlatformBright();
}

void CatStateDrag::StateDrag(engine::EventSystems::PointerEventData& pointer) { Cat()->DragMove(pointer); }

// The change runs StateEnd first, so the flag and highlights are cleared before the drop check
// starts.
void CatStateDrag::StatePointerUp() { Cat()->SetState(dropState_); }
