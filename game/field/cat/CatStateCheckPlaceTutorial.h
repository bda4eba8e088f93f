#pragma once
// The tutorial's drop check: only a drop onto another platform holding a cat
// goes on to the merge check; everything else sends the cat back home (no
// moves to empty platforms, no box swaps during the tutorial).

#include "game/field/cat/CatStateCheckPlace.h"

class CatStateCheckPlaceTutorial : public CatStateCheckPlace {
 public:
  explicit CatStateCheckPlaceTutorial(::Cat* cat);
  void StateStart() override;
};
