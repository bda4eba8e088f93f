#pragma once
// Places the children in cells of one size, row by row (or column by
// column), from a chosen corner. The number of columns is fixed, or the
// number of rows, or as many columns as fit the width; the block of cells
// is aligned inside the padding. Children are sized to the cell.

#include "engine/ui/LayoutGroup.h"

namespace engine::UI {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { startCorner_ = corner; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { startAxis_ = axis; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { constraint_ = constraint; }
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }

  void ArrangeChildren(const Rect& rect) override;
  Vector2 PreferredSize() const override;

 private:
  // Columns and rows for n children in a group this wide and high.
  void CellCounts(int n, float width, float height, int& columns, int& rows) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::UI
