#pragma once
// Draws a laid-out text into a render target through the target's text cache,
// so each run is rasterised once and then only copied. The placement moves,
// scales and turns the text box as a whole (popups grow and shrink their
// labels without rasterising them again) and tints it (fades).

#include "engine/core/Math.h"

namespace engine {

class RenderTarget;
class TextLayout;

struct TextPlacement {
  Vector2 position{};           // where the box's pivot lands, in target pixels
  Vector2 pivot{};              // in box pixels from its top-left corner
  Vector2 scale{1, 1};          // negative mirrors
  float angle = 0;              // degrees, clockwise on screen, about the pivot
  Color tint = Color::White();  // multiplies every run's colour
  bool solid = false;           // every run in the tint alone (an outline ignores the colour markup)
};

class TextRenderer {
 public:
  // By default the box's top-left corner is put at the target's origin.
  static void Draw(RenderTarget& target, const TextLayout& layout, const TextPlacement& placement = {});
};

}  // namespace engine
