/*
 * Draws a birth place and heading from the caller's random source, first for the unturned shape,
 * then turned and shifted as a whole. The number and order of draws depend on the shape, so
 * changing them alters how a seeded effect plays out.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector2 Turn(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
}  // namespace

ParticleShape::Emission ParticleShape::Sample(ParticleRandom& random) const {
  // Straight up is the default heading, which Box keeps.
  Emission e{{0, 0}, {0, 1}};
  switch (type) {
    case ParticleShapeType::Point:
      e.direction = Heading(random.Range(0, 360));
      break;
    case ParticleShapeType::Circle: {
      // One heading serves as both direction and place, so particles move outwards.
      e.direction = Heading(random.Range(0, 360));
      // The square root spreads births evenly over the area instead of crowding the centre.
      const float r = emitFromEdge ? radius : radius * std::sqrt(random.Value());
      e.position = e.direction * r;
      break;
    }
    case ParticleShapeType::Cone:
      e.position = {random.Range(-radius, radius), 0};
      // 90 degrees is straight up, so an angle of 25 gives headings from 65 to 115.
      e.direction = Heading(90 + random.Range(-angle, angle));
      break;
    case ParticleShapeType::Box:
      e.position = {random.Range(-boxSize.x / 2, boxSize.x / 2), random.Range(-boxSize.y / 2, boxSize.y / 2)};
      break;
  }
  // The offset is added after the turn, so rotation does not swing it around the emitter.
  e.position = Turn(e.position, rotation) + offset;
  e.direction = Turn(e.direction, rotation);
  return e;
}

}  // namespace engine
