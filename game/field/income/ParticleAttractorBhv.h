#pragma once
// Pulls the particles of an effect into this object once they are old
// enough: each late frame, a particle whose life fraction f has reached the
// threshold loses its velocity and moves toward this object's position by
// clamp01(c * c) of the way, c = (f - threshold) / (1 - threshold). Used for
// coins that gather into a counter.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/particles/Particle.h"

namespace engine {
class ParticleSystem;
}

class ParticleAttractorBhv : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> AffectedParticles;
  float ActivationTreshold = 1;

  // One particle pulled toward target (in the particle's own space).
  static void Attract(engine::Particle& particle, engine::Vector3 target, float threshold);

 protected:
  void LateUpdate() override;

 private:
  std::vector<engine::Particle> particles_;
};
