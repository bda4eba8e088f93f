/*
 * Converts between screen points and rectangles by treating screen x and y as world x and y.
 * Queries on a rectangle lay out its chain first, so they answer for its current place; only
 * WorldToScreenPoint uses its camera.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Camera*, Vector2& localPoint) {
  if (!rect || !rect->transform()) return false;
  rect->ForceUpdateRectTransforms();
  const Transform* t = rect->transform();
  // The point takes the element's own depth before the inverse transform undoes its position, turn
  // and scale.
  const Vector3 local = t->InverseTransformPoint({screenPoint.x, screenPoint.y, t->position().z});
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Camera*, Vector3& worldPoint) {
  if (!rect || !rect->transform()) return false;
  rect->ForceUpdateRectTransforms();
  worldPoint = {screenPoint.x, screenPoint.y, rect->transform()->position().z};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera) {
  Vector2 local;
  // The local point is filled only on success, so the conversion must stay left of the test.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

Rect RectTransformUtility::ScreenBounds(RectTransform* rect) {
  if (!rect) return {};
  const auto corners = rect->GetWorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  // A turn can make any corner the outermost, so all four are compared: a square of 100 turned by
  // 45 degrees has bounds about 141 wide.
  for (const Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
