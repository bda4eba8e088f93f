#pragma once
// A rectangular hit area: size and offset in the object's local space, so it
// moves, scales and turns (about z) with its object and its parents. A point
// on the rectangle's edge is inside, so two boxes that touch leave no gap a
// tap could fall through.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local units (1 x 1 by default); negative values count as their size.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  Rect bounds() const override;

 protected:
  bool ShapeContains(Vector2 worldPoint) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
