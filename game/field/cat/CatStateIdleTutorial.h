#pragma once
// A tutorial cat at rest: it lies on the "Tutorial" layer (the only one that
// takes touches during the first tutorial) and starts a drag on any press;
// no drag-lock test is needed because only tutorial cats can be touched.

#include "game/field/cat/CatStateIdle.h"

class CatStateIdleTutorial : public CatStateIdle {
 public:
  explicit CatStateIdleTutorial(::Cat* cat);
  void StatePointerDown() override;
};
