/*
 * Answers point tests and computes the enclosing world rectangle for a box that its object may
 * move, scale or turn. The point test maps the world point back into local space, where the box is
 * axis-aligned; bounds goes the other way and maps the four local corners out to the world.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::ShapeContains(Vector2 worldPoint) const {
  const Vector3 local = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
  // A tiny tolerance keeps points on a turned edge inside despite rounding in the inverse mapping.
  constexpr float kEdgeTolerance = 1e-4f;
  const float halfWidth = std::abs(size_.x) * 0.5f + kEdgeTolerance;
  const float halfHeight = std::abs(size_.y) * 0.5f + kEdgeTolerance;
  return std::abs(local.x - offset().x) <= halfWidth && std::abs(local.y - offset().y) <= halfHeight;
}

// A 1 x 1 box turned by 45 degrees gives a rectangle about 1.41 on each side.
Rect BoxCollider2D::bounds() const {
  const float hw = std::abs(size_.x) * 0.5f, hh = std::abs(size_.y) * 0.5f;
  const Vector2 c = offset();
  const std::array<Vector3, 4> corners{Vector3{c.x - hw, c.y - hh, 0}, Vector3{c.x + hw, c.y - hh, 0},
                                       Vector3{c.x + hw, c.y + hh, 0}, Vector3{c.x - hw, c.y + hh, 0}};
  // Starting from a real corner instead of 0 keeps the world origin out of the rectangle.
  const Vector3 first = transform()->TransformPoint(corners[0]);
  float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const Vector3& corner : corners) {
    const Vector3 w = transform()->TransformPoint(corner);
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
