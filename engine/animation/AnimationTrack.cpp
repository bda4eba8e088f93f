#include "engine/animation/AnimationTrack.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key>
float LastTime(const std::vector<Key>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}
}  // namespace

float AnimationTrack::EndTime() const {
  return std::max({LastTime(positionX), LastTime(positionY), LastTime(rotationZ), LastTime(scaleX),
                   LastTime(scaleY), LastTime(alpha), LastTime(sprites)});
}

float AnimationTrack::Sample(const std::vector<AnimationKey>& keys, float time) {
  if (keys.empty()) return 0;
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  const float span = b.time - a.time;
  const float progress = span > 0 ? (time - a.time) / span : 1;
  const float share =
      a.ease == Ease::Curve && !a.curve.empty() ? a.curve.Evaluate(progress) : EaseValue(a.ease, progress);
  return a.value + (b.value - a.value) * share;
}

const AnimationSpriteKey* AnimationTrack::SampleSprite(const std::vector<AnimationSpriteKey>& keys,
                                                       float time) {
  if (keys.empty()) return nullptr;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationSpriteKey& k) { return t < k.time; });
  return next == keys.begin() ? &keys.front() : &*(next - 1);
}

}  // namespace engine
