/*
 * Sorts colour keys by time once at construction, so that each evaluation can find the two keys
 * around a life fraction by binary search and blend them.
 */
#include "engine/particles/ParticleGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace engine {

ParticleGradient::ParticleGradient(std::vector<ParticleColorKey> keys) {
  for (const ParticleColorKey& key : keys) {
    if (!std::isfinite(key.time)) {
      Console::LogWarning("ParticleGradient: dropped a colour key whose time is not a number");
      continue;
    }
    keys_.push_back(key);
  }
  // Stable, so keys sharing a time keep their given order and make a hard colour step between
  // them.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const ParticleColorKey& a, const ParticleColorKey& b) { return a.time < b.time; });
}

Color ParticleGradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  // The negated test also sends a NaN time here, before the search.
  if (!(t > keys_.front().time)) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  // The end checks guarantee a key on both sides; keys at 0.2 and 0.6 with t 0.3 give f 0.25.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](float time, const ParticleColorKey& k) { return time < k.time; });
  const ParticleColorKey& b = *next;
  const ParticleColorKey& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0 ? (t - a.time) / span : 1;
  return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
          a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
}

}  // namespace engine
