#pragma once
// Reads the sizes an object asks for from the enabled layout providers on
// it (images, texts, layout groups, layout elements): of the providers
// with an opinion, the highest priority wins and among equals the largest
// value. An object with no opinion at all keeps its current size, so plain
// rows of a list are laid out at the size they were made.

#include "engine/ui/RectTransform.h"

namespace engine::UI {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // Whether it takes part in its parent group's layout.
  static bool TakesPartInLayout(const RectTransform* rect);
};

}  // namespace engine::UI
