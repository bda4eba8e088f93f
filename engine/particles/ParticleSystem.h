#pragma once
// A particle effect on a scene object: emits particles by rate and in
// bursts over emission cycles, moves them (speed, gravity, spin) and lets
// them die at the end of their lifetime, following its settings (see
// ParticleSystemSettings). It simulates in the frame's Update with the
// scaled frame time (or the real one, when its settings ask), so effects
// stand still while the game's time scale is 0. A ParticleRenderer on the
// same object draws it.
//
// Play starts an emission cycle (or resumes a paused system); Stop ends
// emission and lets the live particles finish their lives (or clears them);
// Pause freezes everything. isStopped is true once the system is neither
// playing nor paused and no particle is alive: the object pool takes an
// effect back then. With playOnAwake the system starts afresh each time it
// becomes enabled, which is how a pooled effect replays when it is spawned
// again. Live particles can be read and rewritten (effects that steer their
// particles towards a target).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSystemSettings.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSystemSettings settings);

  const ParticleSystemSettings& settings() const { return settings_; }
  // Takes effect from the next step. Replacing the settings of a system that only auto-played on enable
  // and has not run yet applies the new playOnAwake (a template that fills in its fields after creation).
  void SetSettings(const ParticleSystemSettings& settings);

  void Play();
  void Stop(bool clear = false);
  void Pause();
  // Removes every live particle; emission goes on if it was running.
  void Clear();
  // Emits that many particles now (up to the cap), whatever the state.
  void Emit(int count);
  // Advances the system as a frame of that many seconds would; nothing happens while paused.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current emission cycle (start delay excluded).
  float time() const { return static_cast<float>(cycleTime_); }

  // Copies the live particles into `out` (resized to fit); returns their number.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles (up to the cap); particles with no lifetime left are dropped.
  void SetParticles(std::span<const Particle> particles);
  const std::vector<Particle>& particles() const { return particles_; }

  // A particle's place in the world, whatever the simulation space.
  Vector3 WorldPositionOf(const Particle& particle) const;
  // Size and colour now: the start values shaped by the over-life curves.
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void StartCycle();
  void EmitOver(double from, double to, bool lastSegment, float segmentStart, float step);
  void Spawn(int count, float age);
  Vector3 Gravity() const;

  ParticleSystemSettings settings_;
  std::vector<Particle> particles_;
  ParticleRandom random_;
  double cycleTime_ = 0;
  double delayLeft_ = 0;
  double rateCarry_ = 0;  // fraction of a particle owed by the rate emission
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool autoPlayedUntouched_ = false;  // auto-played on enable and nothing happened since
};

}  // namespace engine
