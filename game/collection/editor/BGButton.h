#pragma once
// A background item: its icon is the background's small picture of the
// editor bundle; it also knows the background it stands for.

#include <string>

#include "game/collection/editor/EditorButton.h"

class BGButton : public EditorButton {
 public:
  std::string iconName;        // "button_bg_01" ...
  std::string backgroundName;  // "background_1" ...

 protected:
  void ShowIcon() override;
};
