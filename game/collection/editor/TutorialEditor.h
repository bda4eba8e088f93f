#pragma once
// The editor as the second tutorial: once slid in it points the finger at
// the 7th platform (step e_1_7thPlatform). The first change ends the
// tutorial: at step e_2_ClickSquare it finishes that step, at any other step
// it marks the feature tip Editor at once; closing counts as a change.

#include "game/collection/editor/EditorMode.h"

class TutorialEditor : public EditorMode {
 public:
  using EditorMode::EditorMode;
  void Show() override;
  void Hide() override;
  void Attach() override;
  const char* Name() const override { return "tutorial"; }
};
