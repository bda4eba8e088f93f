#pragma once
// The base of the 2D hit shapes that touches and point tests find: a shape
// placed on its object (an offset in the object's local space, then the
// object's world position, scale and rotation about z), a point test and the
// world rectangle that encloses it. A collider takes part only while it is
// enabled in an active object; enabled colliders are listed here, in the
// order they were enabled, for Physics2D to search. Subclasses that override
// OnEnable or OnDisable must call these versions.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // Enabled colliders in active objects.
  static const std::vector<Collider2D*>& allColliders() { return colliders_; }

  // The shape's centre in the object's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // Whether a world point lies inside the shape or on its edge; always false while it is not active and
  // enabled, or while its object is squashed to zero size.
  bool OverlapPoint(Vector2 worldPoint) const;
  // The world rectangle (lower-left corner, y up) around the shape as placed now.
  virtual Rect bounds() const = 0;

  // Increases with every collider made; of two colliders that cannot be told apart otherwise, the later one
  // is on top.
  std::uint64_t creationStamp() const { return creationStamp_; }

 protected:
  // The point test of the shape itself, activity already checked.
  virtual bool ShapeContains(Vector2 worldPoint) const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Collider2D*> colliders_;
  static inline std::uint64_t nextStamp_ = 0;

  Vector2 offset_{};
  std::uint64_t creationStamp_;
};

}  // namespace engine
