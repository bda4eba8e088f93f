#pragma once
// The tutorial's merge check: as the normal one, ending in the tutorial's
// merge state; the consumed tutorial cat is put back to Idle on the "Cat"
// layer before it returns to the pool, so it comes out as a normal cat.

#include "game/field/cat/CatStateCheckCat.h"

class CatStateCheckCatTutorial : public CatStateCheckCat {
 public:
  CatStateCheckCatTutorial(::Cat* cat, ::Platform* target);
  void StateStart() override;

 protected:
  void BeforeConsume(::Cat* other) override;
};
