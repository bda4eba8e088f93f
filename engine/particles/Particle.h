#pragma once
// One live particle as the system simulates it and as GetParticles hands it
// out. Position and velocity are in the system's simulation space: the
// emitter's own space when it simulates locally (the particles move with
// the emitter), world space otherwise. The current size and colour are the
// start values shaped by the system's over-life curves (see
// ParticleSystem::CurrentSize / CurrentColor).

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Particle {
  Vector3 position{};
  Vector3 velocity{};         // units per second
  float rotation = 0;         // degrees, counter-clockwise
  float angularVelocity = 0;  // degrees per second
  float startSize = 1;        // world units across
  Color startColor = Color::White();
  float startLifetime = 1;      // seconds
  float remainingLifetime = 1;  // seconds; the particle dies when it reaches 0

  // 0 when born, 1 when it dies.
  float lifeFraction() const {
    if (!(startLifetime > 0)) return 1;
    return std::clamp(1 - remainingLifetime / startLifetime, 0.0f, 1.0f);
  }
};

}  // namespace engine
