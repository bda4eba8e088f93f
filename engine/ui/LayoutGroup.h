#pragma once
// The base of components that place their children: the children that take
// part (active, with a rect transform, not ignoring layout), inner padding,
// how the block of children is aligned when there is room to spare, and the
// placing itself: children are anchored at the group's upper-left corner
// and positioned from it, rightwards and downwards. The canvas pass asks a
// group to place its children each time it lays the group out; groups also
// tell size fitters how large they want to be.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"

namespace engine {
class RectTransform;
}

namespace engine::UI {

class LayoutGroup : public Component, public ILayoutElement {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // Places the children inside the group's own rectangle (its rect in its own space).
  virtual void ArrangeChildren(const Rect& rect) = 0;
  // The size the children need with the padding, in canvas units.
  virtual Vector2 PreferredSize() const = 0;

  float minWidth() const override { return static_cast<float>(padding_.horizontal()); }
  float minHeight() const override { return static_cast<float>(padding_.vertical()); }
  float preferredWidth() const override { return PreferredSize().x; }
  float preferredHeight() const override { return PreferredSize().y; }

 protected:
  std::vector<RectTransform*> rectChildren() const;
  // 0, 0.5 or 1: where the block sits along the axis when there is room (0 = left or top).
  float AlignmentOnAxis(int axis) const;
  // Where a block of this length starts on the axis, measured from the left or top edge.
  float StartOffset(int axis, float requiredSpace, const Rect& rect) const;
  // Puts a child with its upper-left corner at pos (from the group's upper-left, x right, y down) and this
  // size.
  static void PlaceChild(RectTransform* child, Vector2 pos, Vector2 size, const Rect& rect);
  static float SizeOf(const RectTransform* rect, int axis);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine::UI
