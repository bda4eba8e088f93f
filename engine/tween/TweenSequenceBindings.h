#pragma once
// What the steps of a TweenSequenceData act on besides the target's
// transform: the number its value steps drive, and optionally the colour its
// fades change (without one, a fade finds the target's canvas group,
// interface graphic or sprite renderer).

#include <functional>

#include "engine/core/Math.h"

namespace engine {

struct TweenSequenceBindings {
  std::function<void(float)> value;
  // Where a value step without its own start begins; without it, where the previous value step ended.
  std::function<float()> valueGetter;
  std::function<Color()> colorGetter;
  std::function<void(Color)> colorSetter;
};

}  // namespace engine
