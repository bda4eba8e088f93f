/*
 * Copies the system's particles into a reused buffer each late frame, bends each one toward the
 * target and writes the whole buffer back, since the changes are made on copies. The per-particle
 * step is static and keeps no state of its own.
 */
#include "game/field/income/ParticleAttractorBhv.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

void ParticleAttractorBhv::Attract(engine::Particle& particle, engine::Vector3 target, float threshold) {
  const float f = particle.lifeFraction();
  if (f < threshold) return;
  // A threshold of 1 (or more) means "at the very end": the particle lands on the target.
  const float c = threshold >= 1 ? 1.0f : (f - threshold) / (1 - threshold);
  // With threshold 0.5 and f 0.75, c is 0.5 and the pull 0.25. The pull covers the distance still
  // left, so it compounds from frame to frame.
  const float pull = std::clamp(c * c, 0.0f, 1.0f);
  particle.velocity = {};
  particle.position = particle.position + (target - particle.position) * pull;
}

void ParticleAttractorBhv::LateUpdate() {
  engine::ParticleSystem* system = AffectedParticles.Get();
  if (!system) return;
  system->GetParticles(particles_);
  if (particles_.empty()) return;
  const engine::Vector3 world = transform()->position();
  // Particle positions are in simulation space, so the target must be converted before the two are
  // subtracted.
  const engine::Vector3 target = system->settings().simulationSpace == engine::ParticleSimulationSpace::World
                                     ? world
                                     : system->transform()->InverseTransformPoint(world);
  for (engine::Particle& particle : particles_) Attract(particle, target, ActivationTreshold);
  system->SetParticles(particles_);
}
