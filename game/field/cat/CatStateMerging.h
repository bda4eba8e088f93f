#pragma once
// The moment after a merge: the fuse sound and star effect play, and the cat
// rests at once.

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class CatStateMerging : public ICatState {
 public:
  explicit CatStateMerging(::Cat* cat);
  void StateStart() override;

 protected:
  CatStateMerging(::Cat* cat, eCatNowState own);
};
