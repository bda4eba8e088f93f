#pragma once
// A box sliding to the platform a cat pushed it to; taps are ignored until it
// has arrived and lies still again.

#include "game/field/box/IBoxState.h"

class BoxStateMoveToPlace : public IBoxState {
 public:
  explicit BoxStateMoveToPlace(::Box* box);
  void StateStart() override;
};
