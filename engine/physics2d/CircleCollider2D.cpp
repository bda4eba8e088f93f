/*
 * Places a circle in the world and derives both the point test and the bounds from that one centre
 * and radius. They are worked out from the transform on each call, so nothing needs refreshing
 * after a move.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector2 CircleCollider2D::worldCenter() const {
  const Vector3 c = transform()->TransformPoint({offset().x, offset().y, 0});
  return {c.x, c.y};
}

float CircleCollider2D::worldRadius() const {
  const Vector3 scale = transform()->lossyScale();
  // Radius 0.5 under a scale of (-2, 1) gives 1; mirroring cannot make it negative.
  return std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::ShapeContains(Vector2 worldPoint) const {
  const Vector2 d = worldPoint - worldCenter();
  const float r = worldRadius();
  // Relative tolerance, so a point on the rim stays inside despite rounding.
  return d.x * d.x + d.y * d.y <= r * r * (1 + 1e-5f);
}

Rect CircleCollider2D::bounds() const {
  const Vector2 c = worldCenter();
  const float r = worldRadius();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
