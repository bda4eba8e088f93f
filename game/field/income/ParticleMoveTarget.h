#pragma once
// Steers the last quarter of every particle's life toward one point: each
// late frame, a particle with at most a quarter of the start lifetime left
// loses its velocity and covers clamp01(10 x frame time) of the remaining
// way to (0, 15, 0).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/particles/Particle.h"

namespace engine {
class ParticleSystem;
}

class ParticleMoveTarget : public engine::Component {
 public:
  static constexpr engine::Vector3 Target{0, 15, 0};
  static constexpr float SPEED = 10;

  engine::Ref<engine::ParticleSystem> particle;

  // One particle's step; startLifetime is the system's start lifetime.
  static void Steer(engine::Particle& one, float startLifetime, float deltaTime);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Particle> particles_;
};
