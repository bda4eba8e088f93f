#pragma once
// A progress mask: it moves one edge of the mask rect over the masked
// graphic by a fraction (0..1) of the graphic's height or width, in the
// direction its fill type names.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/field/box/eFillType.h"

namespace engine {
class RectTransform;
}

class CustomFillAmount : public engine::Component {
 public:
  eFillType FillType = eFillType::DonwToUp;
  engine::Ref<engine::RectTransform> RectTransformMesh;
  engine::Ref<engine::RectTransform> RectTransformMask;

  float nowvalue() const { return nowvalue_; }
  // Clamped to 0..1; moves the mask edge at once.
  void Setnowvalue(float value);

 private:
  float nowvalue_ = 0;
};
