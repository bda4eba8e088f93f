#pragma once
// A cat going home: the cat sits at its platform's origin at once while the
// figure glides there from where it was over 0.1 s; then the cat rests.

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class CatStateMoveToPlace : public ICatState {
 public:
  explicit CatStateMoveToPlace(::Cat* cat);
  void StateStart() override;

 protected:
  CatStateMoveToPlace(::Cat* cat, eCatNowState own, eCatNowState nextState);

 private:
  eCatNowState nextState_;
};
