#include "engine/input/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine::EventSystems {

int Physics2DRaycaster::finalEventMask() const {
  const Camera* camera = eventCamera();
  return camera ? camera->cullingMask() & eventMask_ : eventMask_;
}

Camera* Physics2DRaycaster::eventCamera() const {
  if (Camera* own = gameObject()->GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
  return Camera::main();
}

bool Physics2DRaycaster::HeldByAnotherPointer(const PointerEventData& eventData) const {
  const EventSystem* system = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::current();
  if (!system || !system->isActiveAndEnabled()) return false;
  const PointerEventData& owner = system->pointerEventData();
  if (&owner == &eventData || owner.pointerId() == eventData.pointerId()) return false;
  // The event system clears both at release, so a finished touch holds nothing.
  if (!owner.pointerPress() && !owner.pointerDrag()) return false;
  return dynamic_cast<const Physics2DRaycaster*>(owner.pointerPressRaycast().module.Get()) != nullptr;
}

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = eventCamera();
  if (!camera || HeldByAnotherPointer(eventData)) return;
  const Vector2 screen = eventData.position();
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({world.x, world.y}, finalEventMask());
  const float cameraZ = camera->transform()->position().z;
  const auto count = static_cast<int>(hits.size());
  for (int i = 0; i < count; ++i) {
    GameObject* go = hits[static_cast<std::size_t>(i)]->gameObject();
    RaycastResult hit;
    hit.gameObject = go;
    hit.module = this;
    const float z = go->transform()->position().z;
    hit.distance = z - cameraZ;
    hit.index = static_cast<float>(results.size());
    // The collider order already holds sorting layers, orders and groups, so it is reported as the depth
    // (topmost highest) and the sorting fields stay equal: the event system keeps this order.
    hit.depth = count - i;
    hit.worldPosition = {world.x, world.y, z};
    hit.worldNormal = {0, 0, -1};
    hit.screenPosition = screen;
    results.push_back(hit);
  }
}

}  // namespace engine::EventSystems
