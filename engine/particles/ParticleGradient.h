#pragma once
// A colour that changes over a particle's life: keys of colour (alpha
// included) at life fractions from 0 to 1, blended linearly between keys and
// held before the first and after the last. A gradient without keys is
// white, so it leaves the start colour as it is. Keys are kept in time
// order; a key whose time is not a number is dropped with a log line.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ParticleColorKey {
  float time = 0;  // life fraction, 0..1
  Color color = Color::White();
  friend bool operator==(const ParticleColorKey&, const ParticleColorKey&) = default;
};

class ParticleGradient {
 public:
  ParticleGradient() = default;
  explicit ParticleGradient(std::vector<ParticleColorKey> keys);

  Color Evaluate(float lifeFraction) const;

  const std::vector<ParticleColorKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  friend bool operator==(const ParticleGradient&, const ParticleGradient&) = default;

 private:
  std::vector<ParticleColorKey> keys_;
};

}  // namespace engine
