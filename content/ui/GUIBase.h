#pragma once
// Base of every popup script. A popup is one scene object that is shown
// (activated and drawn above its siblings) and hidden (deactivated); it is
// created once and never destroyed. Popups extend Show and Hide and override
// EscapeDo to react to the back key when the game hands it to them. Opening
// and closing also do the popup's advertisements (its row in eUIList.h), and
// hiding releases the popup's entry in the popup line, so no popup has to.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GUIBase : public engine::Component {
 public:
  // Where popups park themselves, far off screen.
  static inline const engine::Vector2 HIDE_POS{10000, 0};

  virtual void Show();
  virtual void Hide();
  virtual void EscapeDo() {}

  bool IsOpen() const { return isOpen; }

 protected:
  bool isOpen = false;
};
