#pragma once
// A box lying on its platform: a tap (pointer up) opens it.

#include "game/field/box/IBoxState.h"

class BoxStateIdle : public IBoxState {
 public:
  explicit BoxStateIdle(::Box* box);
  void StatePointerUp() override;
};
