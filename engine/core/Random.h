#pragma once
// The one random source of the game. Every draw goes through it so that a run
// started with the same seed and the same inputs plays out the same way.
// The generator is a 64-bit Mersenne Twister with our own range mapping,
// because the standard distributions differ between library versions.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed) { generator_.seed(seed); }
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A number in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A number in [0, 1].
  static float Value();

 private:
  static inline std::mt19937_64 generator_{20260101};
};

}  // namespace engine
