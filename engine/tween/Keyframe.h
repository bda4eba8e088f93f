#pragma once
// One key of an AnimationCurve: the value at a time and the slopes (value per
// second) with which the curve arrives at it and leaves it. An infinite
// tangent makes the curve hold the value of the earlier key until the next
// key (a step).

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
