#pragma once
// A tutorial cat going home after a drop that did not merge; it rests again
// as a tutorial cat.

#include "game/field/cat/CatStateMoveToPlace.h"

class CatStateBackToPlaceTutorial : public CatStateMoveToPlace {
 public:
  explicit CatStateBackToPlaceTutorial(::Cat* cat);
};
