#pragma once
// Right after the first tutorial, until the player has seen the box cloner
// tip: the machine shows itself and drops two common boxes, one per full
// countdown; after the second it counts normally and the tip is marked seen.

#include "game/field/box/BoxClonerTappableState.h"

class BoxClonerTip : public BoxClonerTappableState {
 public:
  static constexpr int BoxesToDrop = 2;

  explicit BoxClonerTip(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateUpdate() override;

  // Boxes dropped so far.
  int count = 0;
};
