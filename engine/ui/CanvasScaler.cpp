/*
 * Keeps the scale factor and both reference sides above zero and turns a screen size into pixels
 * per canvas unit; the divisions and logarithms in ComputeScaleFactor rely on those checks.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace engine::UI {

namespace {
std::string Where(const Component& c) { return c.gameObject() ? c.gameObject()->Name() : std::string("?"); }
}  // namespace

void CanvasScaler::SetScaleFactor(float factor) {
  // Written as a negation so that NaN, which fails the comparison, is refused too; the old factor
  // stays.
  if (!(factor > 0)) {
    Console::LogWarning("CanvasScaler " + Where(*this) + ": scale factor " + std::to_string(factor) +
                        " ignored, it must be above 0");
    return;
  }
  scaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (!(resolution.x > 0 && resolution.y > 0)) {
    Console::LogWarning("CanvasScaler " + Where(*this) + ": reference resolution " +
                        std::to_string(resolution.x) + "x" + std::to_string(resolution.y) +
                        " ignored, both sides must be above 0");
    return;
  }
  referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = std::isnan(match) ? 0 : std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  if (!(screen.x > 0 && screen.y > 0)) return 1;
  // With an 800 x 600 reference, a 1600 x 600 screen gives wide 2 and tall 1: Expand returns 1,
  // Shrink 2, and a match of 0.5 gives 2 to the power 0.5, about 1.41.
  const float wide = screen.x / referenceResolution_.x;
  const float tall = screen.y / referenceResolution_.y;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(wide, tall);
    case ScreenMatchMode::Shrink:
      return std::max(wide, tall);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending the logarithms keeps a 2x-wider and a 2x-narrower screen symmetric.
  const float blended = std::log2(wide) + (std::log2(tall) - std::log2(wide)) * matchWidthOrHeight_;
  return std::exp2(blended);
}

}  // namespace engine::UI
