#pragma once
// Start values of particles: a constant, or a random value between two
// constants drawn per particle. A range whose two ends are equal is a
// constant and draws nothing from the random source.

#include "engine/core/Math.h"
#include "engine/particles/ParticleRandom.h"

namespace engine {

struct ParticleRange {
  float min = 0;
  float max = 0;

  static ParticleRange Constant(float value) { return {value, value}; }
  static ParticleRange Between(float from, float to) { return {from, to}; }
  bool IsConstant() const { return min == max; }
  float Sample(ParticleRandom& random) const { return IsConstant() ? min : random.Range(min, max); }
  friend bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

// A colour, or a random blend between two colours (one draw mixes all four channels alike).
struct ParticleColorRange {
  Color min = Color::White();
  Color max = Color::White();

  static ParticleColorRange Constant(Color value) { return {value, value}; }
  static ParticleColorRange Between(Color from, Color to) { return {from, to}; }
  bool IsConstant() const { return min == max; }
  Color Sample(ParticleRandom& random) const {
    if (IsConstant()) return min;
    const float t = random.Value();
    return {min.r + (max.r - min.r) * t, min.g + (max.g - min.g) * t, min.b + (max.b - min.b) * t,
            min.a + (max.a - min.a) * t};
  }
  friend bool operator==(const ParticleColorRange&, const ParticleColorRange&) = default;
};

}  // namespace engine
