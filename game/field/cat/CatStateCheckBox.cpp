#include "game/field/cat/CatStateCheckBox.h"

#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"

CatStateCheckBox::CatStateCheckBox(::Cat* cat, ::Platform* target) : ICatState(cat), platform(target) {
  cat->catNowState = eCatNowState::CheckBox;
}

void CatStateCheckBox::StateStart() {
  ::Cat* cat = Cat();
  ::Box* box = platform ? platform->Box() : nullptr;
  if (!box) {
    cat->SetState(eCatNowState::MoveToPlace);
    return;
  }
  platform->SwapCatAndBox(cat->Platform());
  // The box is kept in a local: the cat's change of state ends this state.
  cat->SetState(eCatNowState::MoveToPlace);
  box->SetState(eBoxNowState::MoveToPlace);
}
