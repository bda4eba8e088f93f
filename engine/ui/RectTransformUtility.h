#pragma once
// Conversions between screen points and interface rectangles. Interface
// space under a canvas is screen space (pixels, origin lower-left, y up)
// whatever the canvas's render mode, so the camera argument only keeps the
// shape of the familiar call; play-field points reach the screen through
// their own camera (WorldToScreenPoint).

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point in the rectangle's own space (relative to its pivot) under a screen point; false without a
  // rect.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint, Camera* camera,
                                                 Vector2& localPoint);
  // The world point of the rectangle's plane under a screen point.
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint, Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                           Camera* camera = nullptr);
  // A world point seen by the camera on the screen; without a camera the point is taken as interface space.
  static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
  // The screen-aligned bounds of the rectangle (screen pixels, y up), laid out first.
  static Rect ScreenBounds(RectTransform* rect);
};

}  // namespace engine
