#pragma once
// A cat at rest on its platform. A press starts a drag unless another cat
// is being dragged already (one finger, one cat).

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class CatStateIdle : public ICatState {
 public:
  explicit CatStateIdle(::Cat* cat);
  void StateStart() override;
  void StatePointerDown() override;

 protected:
  CatStateIdle(::Cat* cat, eCatNowState own);
  // Lifts the figure above the others and starts the drag.
  void BeginDrag(eCatNowState dragState);
};
