/*
 * Replaces only the routing of the normal drop check; finding the platform under the drop point
 * and hiding the flat picture at the end are inherited.
 */
#include "game/field/cat/CatStateCheckPlaceTutorial.h"

#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"

CatStateCheckPlaceTutorial::CatStateCheckPlaceTutorial(::Cat* cat)
    : CatStateCheckPlace(cat, eCatNowState::CheckPlaceTutorial) {}

void CatStateCheckPlaceTutorial::StateStart() {
  ::Cat* cat = Cat();
  ::Platform* target = DropTarget();
  if (target && target != cat->Platform() && target->HasCat())
    cat->SetState(eCatNowState::CheckCatTutorial, target);
  else
    cat->SetState(eCatNowState::BackToPlaceTutorial);
}
