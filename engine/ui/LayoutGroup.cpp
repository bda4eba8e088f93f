/*
 * Turns padding, alignment and child sizes into anchored positions, for derived groups that do the
 * arranging.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> children;
  if (!transform()) return children;
  for (const Transform* child : transform()->children()) {
    auto* rt = child->gameObject()->GetComponent<RectTransform>();
    if (rt && LayoutUtility::TakesPartInLayout(rt)) children.push_back(rt);
  }
  return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Reads the anchor as a cell of a 3 by 3 grid numbered row by row: value 5 is column 2, row 1,
  // giving 1 across and 0.5 down.
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace, const Rect& rect) const {
  const float size = axis == 0 ? rect.width : rect.height;
  const float available = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  // With width 200, padding 10 on both sides, a 100 wide block and centring, this is 10 + 80 * 0.5
  // = 50.
  return start + (available - requiredSpace) * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform* child, Vector2 pos, Vector2 size, const Rect& rect) {
  const Vector2 pivot = child->pivot();
  // Moves from corner to pivot and flips y to point up: pos (10, 20), size (100, 40) and a centred
  // pivot give (60, -40).
  const Vector2 anchored{pos.x + size.x * pivot.x, -pos.y - size.y * (1 - pivot.y)};
  child->SetDriven({0, 1}, {0, 1}, anchored, size, rect);
}

float LayoutGroup::SizeOf(const RectTransform* rect, int axis) {
  const Rect r = rect->rect();
  return axis == 0 ? r.width : r.height;
}

}  // namespace engine::UI
