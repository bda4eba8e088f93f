#pragma once
// The random source of one particle system. Each system draws from its own
// generator so that an effect playing (or not) never shifts the game's own
// random draws; the system seeds it from its settings or, without a fixed
// seed, with one draw of engine::Random each time it starts, so runs with
// the same seed still play out the same way. Our own range mapping keeps
// results equal across standard library versions.

#include <cstdint>
#include <random>

namespace engine {

class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint32_t seed = 1) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // A number in [0, 1].
  float Value();
  // A number in [from, to].
  float Range(float from, float to) { return from + (to - from) * Value(); }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
