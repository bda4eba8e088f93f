#pragma once
// A cat dropped on a box: the two change places. The cat returns to its new
// platform and the box slides to the cat's old one.

#include "engine/core/Object.h"
#include "game/field/cat/ICatState.h"

class Platform;

class CatStateCheckBox : public ICatState {
 public:
  CatStateCheckBox(::Cat* cat, ::Platform* target);
  void StateStart() override;

  // The platform the cat was dropped on.
  ::Platform* platform;
};
