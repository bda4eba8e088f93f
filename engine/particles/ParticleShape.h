#pragma once
// Where in the emitter's space new particles are born and which way they
// head, in the plane of the screen:
//   Point   at the emitter, heading in any direction;
//   Circle  anywhere inside the circle (on its rim with emitFromEdge), heading outwards;
//   Cone    on a base line `radius` to each side, heading up within `angle` degrees of straight up;
//   Box     anywhere inside the box, heading straight up.
// `rotation` turns the shape (and its directions) counter-clockwise and
// `offset` moves it, so a box turned by 180 degrees rains downwards.

#include "engine/core/Math.h"
#include "engine/particles/ParticleRandom.h"

namespace engine {

enum class ParticleShapeType { Point, Circle, Cone, Box };

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Point;
  float radius = 1;           // Circle: its radius; Cone: half the width of its base
  bool emitFromEdge = false;  // Circle: born on the rim only
  float angle = 25;           // Cone: the widest turn from straight up, in degrees
  Vector2 boxSize{1, 1};      // Box: width and height
  float rotation = 0;         // degrees, counter-clockwise
  Vector2 offset{};

  struct Emission {
    Vector2 position;
    Vector2 direction;  // unit length
  };
  // A birth place and heading in the emitter's space.
  Emission Sample(ParticleRandom& random) const;

  friend bool operator==(const ParticleShape&, const ParticleShape&) = default;
};

}  // namespace engine
