#pragma once
// The tutorial's drag: the same as a normal drag, but the drop is checked by
// the tutorial's rules (only a merge onto the other tutorial cat counts).

#include "game/field/cat/CatStateDrag.h"

class CatStateDragTutorial : public CatStateDrag {
 public:
  explicit CatStateDragTutorial(::Cat* cat);
};
