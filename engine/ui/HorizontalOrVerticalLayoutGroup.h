#pragma once
// Places the children one after another along one axis (left to right, or
// top to bottom), spacing between them. Along that axis each child gets its
// preferred size (or keeps its own size when the group does not control
// it), and room to spare goes to flexible children (every child when
// forced to expand) or, with none, aligns the block; across the axis a
// controlled child fills the inner width (forced to expand) or gets its
// preferred size, and the rest is aligned.

#include "engine/ui/LayoutGroup.h"

namespace engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; }
  // Last child first.
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

  void ArrangeChildren(const Rect& rect) override;
  Vector2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  float ChildPreferred(const RectTransform* child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace engine::UI
