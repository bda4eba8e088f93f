#pragma once
// The machine counting down at normal speed; at zero it drops a box (or
// shows the full notice when no platform is free).

#include "game/field/box/BoxClonerTappableState.h"

class BoxClonerStateIdle : public BoxClonerTappableState {
 public:
  explicit BoxClonerStateIdle(::BoxCloner* boxCloner);
  void StateStart() override;
  void StateUpdate() override;
};
