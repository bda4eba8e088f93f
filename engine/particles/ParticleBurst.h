#pragma once
// A burst of an emission cycle: `count` particles at once, `time` seconds
// into the cycle, repeated `cycles` times `interval` seconds apart (within
// the cycle). A looping system fires its bursts again in every cycle.

namespace engine {

struct ParticleBurst {
  float time = 0;
  int count = 30;
  int cycles = 1;
  float interval = 0.01f;
  friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

}  // namespace engine
