#pragma once
// A named keyframed animation of a figure made of child parts: the stand-in
// for the skeletal animations the figures were drawn for (cats, boxes, the
// box machine, gacha capsules, wheels). Its length is `duration`, or when
// that is not set (0) the time of its last key.

#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace engine {

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds; 0 means up to the last key
  std::vector<AnimationTrack> tracks;

  float length() const;

  friend bool operator==(const AnimationClip&, const AnimationClip&) = default;
};

}  // namespace engine
