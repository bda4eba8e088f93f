/*
 * Samples the channels of a track and compares them for sharing. Sample finds the place of a time
 * with Locate, which gets the eased share from Share, and ValueAt then blends the two key values.
 * The comparisons tell a player when channels can share that work: TimedAlike covers what Locate
 * depends on, and SameKeys adds the values. Everything here relies on keys in time order.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

namespace {
// Bit for bit: numbers that compare equal but are not the same (0 and -0) could still read differently.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameCurve(const AnimationCurve& a, const AnimationCurve& b) {
  if (a.keys().size() != b.keys().size()) return false;
  for (std::size_t i = 0; i < a.keys().size(); ++i) {
    const Keyframe &x = a.keys()[i], &y = b.keys()[i];
    if (!SameBits(x.time, y.time) || !SameBits(x.value, y.value) || !SameBits(x.inTangent, y.inTangent) ||
        !SameBits(x.outTangent, y.outTangent))
      return false;
  }
  return true;
}

// Takes the last key as the latest one, which holds only for sorted keys.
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
  return ValueAt(keys, Locate(keys, time));
}

AnimationTrack::Span AnimationTrack::Locate(const std::vector<AnimationKey>& keys, float time) {
  // The negated test sends NaN to the first key too, so the search below sees only times strictly
  // inside the channel.
  if (!(time > keys.front().time)) return {0, 0};
  if (time >= keys.back().time) return {keys.size(), 0};
  // Both neighbours exist, as times at or beyond either end have already returned. Of keys at the
  // same time the last one counts: with keys at 0, 1, 1 and 2, time 1 gives next = 3.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  return {static_cast<std::size_t>(next - keys.begin()), Share(a.time, b.time, a.ease, a.curve, time)};
}

float AnimationTrack::Share(float from, float to, Ease ease, const AnimationCurve& curve, float time) {
  const float span = to - from;
  // From 1 to 3, time 1.5 gives 0.25. A segment without length counts as completed, which avoids
  // dividing by zero.
  const float progress = span > 0 ? (time - from) / span : 1;
  return ease == Ease::Curve && !curve.empty() ? curve.Evaluate(progress) : EaseValue(ease, progress);
}

bool AnimationTrack::TimedAlike(const std::vector<AnimationKey>& a, const std::vector<AnimationKey>& b) {
  if (&a == &b) return true;
  if (a.size() != b.size()) return false;
  // Curves are compared only where the ease uses them, so a leftover curve on another ease does
  // not prevent sharing.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBits(a[i].time, b[i].time) || a[i].ease != b[i].ease ||
        (a[i].ease == Ease::Curve && !SameCurve(a[i].curve, b[i].curve)))
      return false;
  return true;
}

bool AnimationTrack::SameKeys(const std::vector<AnimationKey>& a, const std::vector<AnimationKey>& b) {
  if (!TimedAlike(a, b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBits(a[i].value, b[i].value)) return false;
  return true;
}

const AnimationSpriteKey* AnimationTrack::SampleSprite(const std::vector<AnimationSpriteKey>& keys,
                                                       float time) {
  if (keys.empty()) return nullptr;
  // Finds the first key after the time; the one before it is in force, and a key exactly at the
  // time already counts.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationSpriteKey& k) { return t < k.time; });
  return next == keys.begin() ? &keys.front() : &*(next - 1);
}

}  // namespace engine
