/*
 * Moves the controller's object on each drag event and switches the controller to Idle on release.
 */
#include "game/field/TouchStateDrag.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/field/TouchController.h"

void TouchStateDrag::StateDrag(engine::EventSystems::PointerEventData& eventData) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    // Once per drag: the object simply stays where it is.
    if (!reportedNoCamera_)
      engine::Console::LogWarning("TouchController " + touchController()->gameObject()->Name() +
                                  ": no main camera, the object cannot follow the finger");
    // Each press creates a new state object, so the warning can appear again on the next drag.
    reportedNoCamera_ = true;
    return;
  }
  const engine::Vector2 screen = eventData.position();
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Drops the depth the camera conversion gives, so the object stays on its plane.
  world.z = 0;
  touchController()->transform()->SetPosition(world);
}

void TouchStateDrag::StatePointerUp(engine::EventSystems::PointerEventData& /*eventData*/) {
  touchController()->SetState(TouchNowState::Idle);
}
