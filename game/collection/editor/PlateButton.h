#pragma once
// A plate item: a tinted card showing the plate, greyed with its plate
// hidden while locked.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/collection/editor/EditorButton.h"

class PlateButton : public EditorButton {
 public:
  engine::Ref<engine::UI::Image> plate;  // "Button/Plate"

 protected:
  void ShowIcon() override;
  void ApplyLook(bool usable) override;
};
