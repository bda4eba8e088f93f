#pragma once
// Shared instance of a manager that is a component on a scene object. The
// first access finds a live component of the type in the loaded scenes, or
// creates a scene object named after the type and attaches a new one. After
// the object is destroyed (a scene change), the next access finds or creates
// it again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() {
    if (T* alive = instance.Get(); alive && !alive->gameObject()->IsDestroying()) return alive;
    T* found = engine::World::Current().template FindObjectOfType<T>();
    if (!found) found = engine::GameObject::Create(engine::TypeName<T>())->template AddComponent<T>();
    instance = found;
    return found;
  }
  // True when an instance is alive, without creating one.
  static bool HasInstance() { return static_cast<bool>(instance); }

 private:
  static inline engine::Ref<T> instance;
};
