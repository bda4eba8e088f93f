/*
 * Asks for the object's minimum or preferred size on each constrained axis and stores the results
 * together as one size delta.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

void ContentSizeFitter::Fit(const Rect& parentRect) {
  RectTransform* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  Vector2 sizeDelta = rt->sizeDelta();
  const FitMode modes[2] = {horizontalFit_, verticalFit_};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                       : LayoutUtility::GetPreferredSize(rt, axis);
    // The anchors already span part of the parent, so that part is taken off: size 300 in a parent
    // 400 wide with anchors at 0.25 and 0.75 gives 300 - 200 = 100.
    const float parent = axis == 0 ? parentRect.width : parentRect.height;
    const float span =
        axis == 0 ? rt->anchorMax().x - rt->anchorMin().x : rt->anchorMax().y - rt->anchorMin().y;
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - parent * span;
  }
  rt->SetSizeDelta(sizeDelta);
}

}  // namespace engine::UI
