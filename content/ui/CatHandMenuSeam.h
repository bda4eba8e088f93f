#pragma once
// What the interface hub asks of the cat hand menu: its start-up, its tip
// markers (new place item, daily wheel, daily reward) and opening or closing
// it. The game's menu derives from this; until it exists these do nothing.

#include "engine/core/Component.h"

class CatHandMenuSeam : public engine::Component {
 public:
  virtual void Initialize() {}
  virtual void ShowTipsNewPlateItem(bool /*show*/) {}
  virtual void ShowTipsDailyWheel(bool /*show*/) {}
  virtual void ShowTipDaily(bool /*show*/) {}
  virtual void SwitchButton() {}
};
