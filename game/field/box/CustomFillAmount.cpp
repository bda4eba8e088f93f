/*
 * Turns a fraction into an inset of one mask edge, measured from the graphic's size at the time of
 * the call.
 */
#include "game/field/box/CustomFillAmount.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void CustomFillAmount::Setnowvalue(float value) {
  nowvalue_ = std::clamp(value, 0.0f, 1.0f);
  engine::RectTransform* mesh = RectTransformMesh.Get();
  engine::RectTransform* mask = RectTransformMask.Get();
  // The value is already stored by now; only the mask stays put.
  if (!mesh || !mask) return;
  const engine::Rect size = mesh->rect();
  const float h = size.height;
  const float w = size.width;
  switch (FillType) {
    case eFillType::DonwToUp:
      mask->SetOffsetMin({0, nowvalue_ * h});
      break;
    case eFillType::UpToDown:
      // The upper and right edges move inward with negative offsets: 0.25 of a height of 200 gives
      // -50.
      mask->SetOffsetMax({0, -nowvalue_ * h});
      break;
    case eFillType::LeftToRight:
      mask->SetOffsetMin({nowvalue_ * w, 0});
      break;
    case eFillType::RightToLeft:
      mask->SetOffsetMax({-nowvalue_ * w, 0});
      break;
  }
}
