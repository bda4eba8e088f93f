#pragma once
// Small placing helpers the progress popups share: put an interface element
// at an anchored position, or scale it, through whatever component of it the
// popup holds. A missing element is skipped (the template already logged it).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace popup_placing {

inline engine::RectTransform* RectOf(const engine::Component* part) {
  return part ? part->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

inline void Place(const engine::Component* part, engine::Vector2 position) {
  if (engine::RectTransform* rect = RectOf(part)) rect->SetAnchoredPosition(position);
}

inline engine::Vector2 PlaceOf(const engine::Component* part) {
  const engine::RectTransform* rect = RectOf(part);
  return rect ? rect->anchoredPosition() : engine::Vector2{};
}

inline void ScaleTo(const engine::Component* part, float scale) {
  if (part) part->transform()->SetLocalScale({scale, scale, 1});
}

inline void SetActive(const engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

}  // namespace popup_placing
