#pragma once
// The keys a clip sets on one part of an animated figure. The part is found
// by its path of child names below the animated object ("Body/Tail"; empty
// for the object itself). Each channel is a list of keys in time order; an
// empty channel leaves that property alone. Position and scale are local
// (x and y), rotation is the local turn in degrees, alpha is the opacity of
// the part's sprite renderer or interface graphic.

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
  // The sprite key in force at a time: the last one at or before it (the first key before any key).
  static const AnimationSpriteKey* SampleSprite(const std::vector<AnimationSpriteKey>& keys, float time);

  friend bool operator==(const AnimationTrack&, const AnimationTrack&) = default;
};

}  // namespace engine
