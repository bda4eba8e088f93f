#pragma once
// One key of a clip channel: the value at a time, and how the value travels
// from this key to the next one: by a named ease (Linear unless told), or
// with Ease::Curve by an easing curve that maps the segment's progress
// (0..1) to the share of the way (0..1), as the content's easing curves do.

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

struct AnimationKey {
  float time = 0;  // seconds from the clip's start
  float value = 0;
  Ease ease = Ease::Linear;
  AnimationCurve curve{};  // used with Ease::Curve

  friend bool operator==(const AnimationKey&, const AnimationKey&) = default;
};

}  // namespace engine
