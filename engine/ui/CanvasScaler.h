#pragma once
// Sets how many screen pixels a root canvas unit covers. With a constant
// pixel size it is a fixed factor. Scaling with the screen size compares
// the screen with a reference resolution (the size the layouts were made
// for, 1080 x 1920 for a portrait phone game): matching width or height
// blends the width and height ratios in logarithmic space by
// matchWidthOrHeight (0 = width decides, 1 = height decides), so a blend of
// 0.5 shrinks and grows evenly; Expand takes the smaller ratio, so the whole
// reference area fits the screen with room to spare (the letterboxed area);
// Shrink takes the larger ratio, so it fills the screen and crops.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::UI {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  // Sprite pixels per unit that count as one canvas unit (images' native sizes use it).
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0 ? value : 100; }

  // The factor for a screen of this size in pixels (1 for an unusable size).
  float ComputeScaleFactor(Vector2 screen) const;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{800, 600};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float referencePixelsPerUnit_ = 100;
};

}  // namespace engine::UI
