/*
 * Keeps the previous press handler when the press changes hands, and resolves stored references at
 * each query, so objects that no longer resolve are left out.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine::EventSystems {

void PointerEventData::SetPointerPress(GameObject* go) {
  // Setting the same object again must not overwrite lastPress_: after A, B, B it still holds A.
  if (pointerPress_.Get() == go) return;
  lastPress_ = pointerPress_;
  pointerPress_ = go;
}

std::vector<GameObject*> PointerEventData::hovered() const {
  std::vector<GameObject*> alive;
  for (const auto& h : hovered_)
    if (GameObject* go = h.Get()) alive.push_back(go);
  return alive;
}

Camera* PointerEventData::enterEventCamera() const {
  const BaseRaycaster* module = currentRaycast_.module.Get();
  return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  const BaseRaycaster* module = pressRaycast_.module.Get();
  return module ? module->eventCamera() : nullptr;
}

}  // namespace engine::EventSystems
