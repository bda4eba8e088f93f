/*
 * Turns an interface object's screen centre into a world position for the finger, adding the
 * offset after the conversion so that it stays in world units.
 */
#include "game/progress/tutorial/FingerTarget.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

engine::Vector3 FingerAtInterface(engine::RectTransform* target, engine::Vector2 offset) {
  engine::Vector3 position{};
  engine::Camera* camera = engine::Camera::main();
  if (target && camera) {
    const engine::Vector2 screen = engine::RectTransformUtility::ScreenBounds(target).center();
    position = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  }
  // The converted depth is dropped, so the finger is placed at z = 0: a centre at (2, 1) with
  // offset (3, 0.5) gives (5, 1.5, 0).
  return {position.x + offset.x, position.y + offset.y, 0};
}
