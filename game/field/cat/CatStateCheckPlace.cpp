/*
 * Turns the drop point into a platform and picks the next state from what stands there. StateStart
 * leaves this state at once on every branch, handing the target on only when a box or another cat
 * must be dealt with.
 */
#include "game/field/cat/CatStateCheckPlace.h"

#include "game/field/cat/Cat.h"
#include "game/field/cat/CatStatic.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

CatStateCheckPlace::CatStateCheckPlace(::Cat* cat) : CatStateCheckPlace(cat, eCatNowState::CheckPlace) {}

CatStateCheckPlace::CatStateCheckPlace(::Cat* cat, eCatNowState own) : ICatState(cat) {
  cat->catNowState = own;
}

::Platform* CatStateCheckPlace::DropTarget() const {
  const engine::Vector3 drop = Cat()->DropPoint();
  return PlatformManager::Instance()->GetOnPlace(drop.x, drop.y);
}

void CatStateCheckPlace::StateStart() {
  ::Cat* cat = Cat();
  ::Platform* target = DropTarget();
  ::Platform* home = cat->Platform();
  if (!target || target == home) {
    cat->SetState(eCatNowState::MoveToPlace);
  } else if (target->HasBox()) {
    cat->SetState(eCatNowState::CheckBox, target);
  } else if (target->HasCat()) {
    cat->SetState(eCatNowState::CheckCat, target);
  } else {
    // The platform changes before the move starts, so MoveToPlace leads to the new home.
    target->CatMoveToEmpty(home);
    cat->SetState(eCatNowState::MoveToPlace);
  }
}

// Runs inside the SetState call made by StateStart, before the next state starts.
void CatStateCheckPlace::StateEnd() {
  if (Cat()->CatStatic) Cat()->CatStatic->HideAll();
}
