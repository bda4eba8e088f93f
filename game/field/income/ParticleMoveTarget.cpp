/*
 * Runs a copy, steer and write-back pass over the particles each late frame, with the particle
 * system taken from the same object when none was assigned.
 */
#include "game/field/income/ParticleMoveTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

void ParticleMoveTarget::Awake() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void ParticleMoveTarget::Steer(engine::Particle& one, float startLifetime, float deltaTime) {
  // With a start lifetime of 2 seconds, steering begins at 0.5 seconds left.
  if (one.remainingLifetime > startLifetime / 4) return;
  one.velocity = {};
  // A 0.02 second frame covers a fifth of the remaining way; from 0.1 seconds up the clamp lands
  // the particle on the target instead of overshooting.
  one.position = one.position + (Target - one.position) * std::clamp(SPEED * deltaTime, 0.0f, 1.0f);
}

void ParticleMoveTarget::LateUpdate() {
  engine::ParticleSystem* system = particle.Get();
  if (!system) return;
  system->GetParticles(particles_);
  if (particles_.empty()) return;
  // The system's start lifetime: the longest a particle of it can live.
  const float startLifetime = system->settings().startLifetime.max;
  for (engine::Particle& one : particles_) Steer(one, startLifetime, engine::Time::deltaTime());
  system->SetParticles(particles_);
}
