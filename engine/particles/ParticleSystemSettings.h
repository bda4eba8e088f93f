#pragma once
// Everything that describes one particle effect, as plain data, so that
// templates and content can carry effects (the merge sparkle, the box puff,
// the coin burst, the flying gems, the level-up confetti) and a
// ParticleSystem can be set up from them in one go. Units: seconds, world
// units (of the emitter's space before its scale) and degrees.
//
// An emission cycle lasts `duration`; a looping system starts the next
// cycle at once, a one-shot system stops emitting after one and stops when
// its last particle dies. Particles are emitted at `rateOverTime` per
// second and in `bursts`, never more than `maxParticles` alive at once.
// Start values are drawn per particle (constant or random between two);
// over its life a particle's size is its start size times
// `sizeOverLifetime` at its life fraction (0 at birth, 1 at death; an empty
// curve means 1) and its colour is its start colour times
// `colorOverLifetime`. Gravity pulls towards the bottom of the screen at
// 9.81 world units per second squared times `gravityModifier`.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleGradient.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleShape.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

// Local: particles live in the emitter's space and move with it. World: once born they stay where they are.
enum class ParticleSimulationSpace { Local, World };

struct ParticleSystemSettings {
  static constexpr float kGravity = 9.81f;
  static constexpr float kMinDuration = 0.05f;

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  // Seconds between Play and the start of emission.
  float startDelay = 0;
  ParticleRange startLifetime = ParticleRange::Constant(5);
  ParticleRange startSpeed = ParticleRange::Constant(5);
  ParticleRange startSize = ParticleRange::Constant(1);
  ParticleRange startRotation = ParticleRange::Constant(0);    // degrees
  ParticleRange angularVelocity = ParticleRange::Constant(0);  // degrees per second
  ParticleColorRange startColor{};
  float gravityModifier = 0;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // Runs on real time, so the effect goes on while the game's time scale is 0.
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  // A fixed seed replays the same effect on every Play; 0 takes a fresh seed from engine::Random each Play.
  std::uint32_t randomSeed = 0;

  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape{};

  AnimationCurve sizeOverLifetime{};
  ParticleGradient colorOverLifetime{};

  // A copy with unusable values replaced (a non-positive duration, negative counts, rates or lifetimes),
  // each with a log line naming the owner.
  ParticleSystemSettings Sanitized(std::string_view owner) const;
};

}  // namespace engine
