#pragma once
// The editor's normal mode: slides in with the editor touch mask, closes.

#include "game/collection/editor/EditorMode.h"

class NormalEditor : public EditorMode {
 public:
  using EditorMode::EditorMode;
  void Show() override;
  void Hide() override;
  void Attach() override {}
  const char* Name() const override { return "normal"; }
};
