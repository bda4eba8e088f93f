#pragma once
// Axis-aligned rectangles. In image and target pixel space the origin is the
// top-left corner and y grows downwards; world-space rectangles (bounds,
// visible areas) use the world's y-up axis with (x, y) the lower-left corner.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;

  int xMax() const { return x + width; }
  int yMax() const { return y + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(int px, int py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }
  // The common part of two rectangles (empty when they do not meet).
  RectInt Intersect(const RectInt& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(xMax(), o.xMax()), bottom = std::min(yMax(), o.yMax());
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
  }
  friend bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
