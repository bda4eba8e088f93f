#pragma once
// What the interface hub asks of the main screen's canvas: its start-up and
// its tip markers (new cat, free gacha, new decoration, power-up). The main
// canvas of the game derives from this; until it exists the markers do
// nothing, so the hub's callers need not know whether it is built.

#include "engine/core/Component.h"

class CanvasMainSeam : public engine::Component {
 public:
  virtual void Initialize() {}
  virtual void ShowTipsNewCat(bool /*show*/) {}
  virtual void ShowTipsFreeGacha(bool /*show*/) {}
  virtual void ShowTipsNewDecoration(bool /*show*/) {}
  virtual void ShowTipsLevelUpPowerUpItem(bool /*show*/) {}
};
