#pragma once
// The colours a control's target graphic is tinted with in each state, a
// multiplier applied to all of them and how long a change takes.

#include "engine/core/Math.h"

namespace engine::UI {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of unscaled time
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine::UI
