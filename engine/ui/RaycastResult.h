#pragma once
// One thing found under a screen point by a ray-caster: the object, the
// ray-caster that found it and what orders it against other hits (higher
// sorting layer, order and depth are nearer the viewer; among world hits a
// smaller distance is nearer). The interface and the world ray-casters
// report the same record, so one pointer event can go to either.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::EventSystems {

class BaseRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;
  float index = 0;  // position in its ray-caster's answer
  int depth = 0;    // drawing order: later is on top
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition{};
  Vector3 worldNormal{};
  Vector2 screenPosition{};  // screen pixels, origin lower-left, y up

  bool isValid() const { return static_cast<bool>(gameObject) && static_cast<bool>(module); }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::EventSystems
