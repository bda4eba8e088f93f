/*
 * Computes how many columns and rows a set of children needs and places them in equal cells.
 * ArrangeChildren takes the counts from CellCounts, reduces them to the block really occupied,
 * aligns that block and then turns each child's index into a cell. PreferredSize does its own
 * count, because in flexible mode it asks for a roughly square block instead of the columns that
 * fit.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

namespace {
// Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of this size and spacing fit a length (at least 1).
int Fitting(float length, float cell, float spacing) {
  // Cells that take up no room fit without limit; callers must cap INT_MAX before doing arithmetic
  // with it.
  if (cell + spacing <= 0) return INT_MAX;
  // n cells have n - 1 gaps, so one spacing is added to the length: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding errors from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CellCounts(int n, float width, float height, int& columns, int& rows) const {
  columns = rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = std::max(1, CeilDiv(n, columns));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = std::max(1, CeilDiv(n, rows));
  } else {
    columns = Fitting(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    rows = Fitting(height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
  }
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(rectChildren().size());
  int columns = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = CeilDiv(n, constraintCount_);
  } else {
    // A squarish block for the width; the rows follow from the width it has.
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const RectTransform* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    const float width = rt ? rt->rect().width : 0;
    const int fit = Fitting(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    rows = CeilDiv(n, fit == INT_MAX ? std::max(n, 1) : fit);
  }
  auto length = [](int count, float cell, float spacing) {
    // The last cell has no gap after it: 3 cells of 100 with spacing 10 take 110 * 3 - 10 = 320.
    return count > 0 ? (cell + spacing) * static_cast<float>(count) - spacing : 0.0f;
  };
  return {static_cast<float>(padding().horizontal()) + length(columns, cellSize_.x, spacing_.x),
          static_cast<float>(padding().vertical()) + length(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::ArrangeChildren(const Rect& rect) {
  const auto children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  CellCounts(n, rect.width, rect.height, columns, rows);

  const bool horizontal = startAxis_ == Axis::Horizontal;
  const int perLine = std::max(1, horizontal ? columns : rows);
  // Two children in a row with room for five use two columns, so alignment and mirroring work on
  // the filled block and not on empty cells.
  const int usedColumns =
      horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perLine));
  const int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);
  const Vector2 required{(cellSize_.x + spacing_.x) * static_cast<float>(usedColumns) - spacing_.x,
                         (cellSize_.y + spacing_.y) * static_cast<float>(usedRows) - spacing_.y};
  const Vector2 start{StartOffset(0, required.x, rect), StartOffset(1, required.y, rect)};
  // Relies on the order of the Corner values: odd ones are on the right, and 2 and 3 are at the
  // bottom.
  const int corner = static_cast<int>(startCorner_);
  const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;

  for (int i = 0; i < n; ++i) {
    // With 3 cells per line, child 5 goes to x = 2, y = 1; starting from the right in 3 used
    // columns turns that x into 0.
    int x = horizontal ? i % perLine : i / perLine;
    int y = horizontal ? i / perLine : i % perLine;
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    const Vector2 at{start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                     start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y)};
    PlaceChild(children[static_cast<std::size_t>(i)], at, cellSize_, rect);
  }
}

}  // namespace engine::UI
