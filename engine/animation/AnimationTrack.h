#pragma once
// The keys a clip sets on one part of an animated figure. The part is found
// by its path of child names below the animated object ("Body/Tail"; empty
// for the object itself). Each channel is a list of keys in time order; an
// empty channel leaves that property alone. Position and scale are local
// (x and y), rotation is the local turn in degrees, alpha is the opacity of
// the part's sprite renderer or interface graphic.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/AnimationKey.h"
#include "engine/animation/AnimationSpriteKey.h"

namespace engine {

struct AnimationTrack {
  std::string path;
  std::vector<AnimationKey> positionX, positionY, rotationZ, scaleX, scaleY, alpha;
  std::vector<AnimationSpriteKey> sprites;

  // The time of its last key in any channel (0 without keys).
  float EndTime() const;

  // The channel's value at a time: held before the first and after the last key, eased in between.
  static float Sample(const std::vector<AnimationKey>& keys, float time);

  // Where a time falls among a channel's keys: `next` is the key after it (0 at or before the first key,
  // the key count at or after the last one) and `share` the eased share of the way from the key before.
  // It follows from the keys' times and eases alone, so channels timed alike (TimedAlike) are located
  // once for all of them and each reads its own value with ValueAt, exactly as Sample would.
  struct Span {
    std::size_t next = 0;
    float share = 0;
  };
  // `keys` must not be empty.
  static Span Locate(const std::vector<AnimationKey>& keys, float time);
  // The eased share of the way at `time` from a key at `from` (eased by `ease`, or `curve` with Ease::Curve)
  // to the next key at `to`: what Locate works out once it has found the two keys.
  static float Share(float from, float to, Ease ease, const AnimationCurve& curve, float time);
  static float ValueAt(const std::vector<AnimationKey>& keys, Span span) {
    if (span.next == 0) return keys.front().value;
    if (span.next >= keys.size()) return keys.back().value;
    const AnimationKey& a = keys[span.next - 1];
    const AnimationKey& b = keys[span.next];
    return a.value + (b.value - a.value) * span.share;
  }
  // Both channels have their keys at the same times with the same eases (so Locate answers alike).
  static bool TimedAlike(const std::vector<AnimationKey>& a, const std::vector<AnimationKey>& b);
  // Both channels have the very same keys (so they read alike at every time). Unlike ==, numbers are
  // compared bit for bit: 0 and -0 are not the same here.
  static bool SameKeys(const std::vector<AnimationKey>& a, const std::vector<AnimationKey>& b);
  // The sprite key in force at a time: the last one at or before it (the first key before any key).
  static const AnimationSpriteKey* SampleSprite(const std::vector<AnimationSpriteKey>& keys, float time);

  friend bool operator==(const AnimationTrack&, const AnimationTrack&) = default;
};

}  // namespace engine
