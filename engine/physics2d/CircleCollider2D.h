#pragma once
// A round hit area: a radius and an offset in the object's local space. The
// offset moves, scales and turns with the object; the radius grows with the
// larger of the object's two world scales, so the shape stays a circle
// however the object is stretched. A point on the rim is inside.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  // In local units (0.5 by default); a negative radius counts as its size.
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  // The centre and radius in world units, as placed now.
  Vector2 worldCenter() const;
  float worldRadius() const;

  Rect bounds() const override;

 protected:
  bool ShapeContains(Vector2 worldPoint) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
