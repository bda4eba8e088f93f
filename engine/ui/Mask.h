#pragma once
// A mask shaped by its object's rectangle: it clips like RectMask2D and can
// hide its own graphic (showMaskGraphic false), which still catches touches.
// Masks shaped by a picture's alpha are drawn as their rectangle.

#include "engine/core/Component.h"

namespace engine::UI {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::UI
