/*
 * Measures a row or column of children and lays it out; one body serves both directions by naming
 * the axes along and across, with 0 for x and 1 for y. ArrangeChildren first collects sizes and
 * flexible weights for the whole line, since the spare room per weight must be known before the
 * first child is placed. PreferredSize and ArrangeChildren share ChildPreferred, so both count the
 * same lengths.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

float HorizontalOrVerticalLayoutGroup::ChildPreferred(const RectTransform* child, int axis) const {
  return control_[axis] ? LayoutUtility::GetPreferredSize(child, axis) : SizeOf(child, axis);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const auto children = rectChildren();
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  float total = 0, widest = 0;
  for (const RectTransform* child : children) {
    total += ChildPreferred(child, along);
    widest = std::max(widest, ChildPreferred(child, across));
  }
  if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
  const float padAlong = static_cast<float>(vertical_ ? padding().vertical() : padding().horizontal());
  const float padAcross = static_cast<float>(vertical_ ? padding().horizontal() : padding().vertical());
  Vector2 size;
  (along == 0 ? size.x : size.y) = total + padAlong;
  (across == 0 ? size.x : size.y) = widest + padAcross;
  return size;
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(const Rect& rect) {
  auto children = rectChildren();
  if (children.empty()) return;
  if (reverse_) std::reverse(children.begin(), children.end());
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  const float alongSize = along == 0 ? rect.width : rect.height;
  const float acrossSize = across == 0 ? rect.width : rect.height;
  const float padAlong = static_cast<float>(along == 0 ? padding().horizontal() : padding().vertical());
  const float padAcross = static_cast<float>(across == 0 ? padding().horizontal() : padding().vertical());

  const std::size_t n = children.size();
  std::vector<float> preferred(n), flexible(n), actual(n);
  // The early return above guarantees n is at least 1; with n = 0 the unsigned n - 1 would wrap
  // around.
  float required = spacing_ * static_cast<float>(n - 1), totalFlexible = 0;
  for (std::size_t i = 0; i < n; ++i) {
    actual[i] = SizeOf(children[i], along);
    preferred[i] = ChildPreferred(children[i], along);
    flexible[i] = control_[along] ? LayoutUtility::GetFlexibleSize(children[i], along) : 0;
    // Forced expansion raises the weight to at least 1; a child that asks for more keeps its
    // larger share.
    if (forceExpand_[along]) flexible[i] = std::max(flexible[i], 1.0f);
    required += preferred[i];
    totalFlexible += flexible[i];
  }
  const float surplus = alongSize - padAlong - required;
  float pos = static_cast<float>(along == 0 ? padding().left : padding().top);
  if (totalFlexible == 0 && surplus > 0) pos = StartOffset(along, required, rect);
  // Preferred widths 100 and 200 with spacing 20 in 500 leave 180; weights 1 and 2 give 60 per
  // weight, so the slots are 160 and 320. When there is no surplus the slots stay at the preferred
  // size and the line may run past the edge.
  const float perFlexible = surplus > 0 && totalFlexible > 0 ? surplus / totalFlexible : 0;

  const float inner = acrossSize - padAcross;
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform* child = children[i];
    const float slot = preferred[i] + flexible[i] * perFlexible;
    const float alongLength = control_[along] ? slot : actual[i];
    // A child that is not controlled keeps its size and is aligned inside its slot: 100 in a slot
    // of 160 at alignment 0.5 moves 30 along.
    const float alongPos = control_[along] ? pos : pos + (slot - actual[i]) * AlignmentOnAxis(along);

    float acrossLength = SizeOf(child, across);
    if (control_[across]) {
      const float min = LayoutUtility::GetMinSize(child, across);
      const float pref = LayoutUtility::GetPreferredSize(child, across);
      // The upper bound is raised to min because std::clamp requires its bounds in order; a
      // minimum above the inner size wins.
      acrossLength =
          forceExpand_[across] ? std::max(inner, min) : std::clamp(inner, min, std::max(min, pref));
    }
    const float acrossPos = StartOffset(across, acrossLength, rect);

    Vector2 at, size;
    (along == 0 ? at.x : at.y) = alongPos;
    (across == 0 ? at.x : at.y) = acrossPos;
    (along == 0 ? size.x : size.y) = alongLength;
    (across == 0 ? size.x : size.y) = acrossLength;
    PlaceChild(child, at, size, rect);
    // Advances by the slot, not by the child's length, so a smaller child still leaves its whole
    // share free.
    pos += slot + spacing_;
  }
}

}  // namespace engine::UI
