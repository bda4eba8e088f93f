#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Collider2D::Collider2D() : creationStamp_(++nextStamp_) {}

// A world torn down at once destroys its objects without disabling them first.
Collider2D::~Collider2D() { std::erase(colliders_, this); }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!isActiveAndEnabled()) return false;
  // A zero scale anywhere up the hierarchy flattens the shape to nothing; the inverse mapping would
  // otherwise fold every point onto it.
  const Vector3 scale = transform()->lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return ShapeContains(worldPoint);
}

void Collider2D::OnEnable() {
  if (std::find(colliders_.begin(), colliders_.end(), this) == colliders_.end()) colliders_.push_back(this);
}

void Collider2D::OnDisable() { std::erase(colliders_, this); }

}  // namespace engine
