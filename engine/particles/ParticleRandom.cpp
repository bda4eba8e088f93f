#include "engine/particles/ParticleRandom.h"

namespace engine {

float ParticleRandom::Value() {
  // 24 random bits give every float step in [0, 1] with 1 included.
  return static_cast<float>(generator_() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
