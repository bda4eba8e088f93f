#pragma once
// A piece of behaviour attached to a scene object. The world calls the life
// cycle hooks: Awake once when the object is first active, OnEnable/OnDisable
// as the component becomes (in)active, Start before its first Update, then
// FixedUpdate, Update and LateUpdate each frame, and OnDestroy at the end.
// A hook that throws is reported and the frame goes on.

#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() : Object("") {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  // The component's type name ("UpdateSystem"), for diagnostics.
  const std::string& TypeName() const { return typeName_; }
  // This component as a T (a base class or an interface), or nullptr: the answer of
  // dynamic_cast, remembered per concrete class.
  template <class T>
  T* As() {
    return type_ ? type_->template Cast<T>(this) : dynamic_cast<T*>(this);
  }
  // A number that follows from the component's concrete class alone, worked out by compute() once per
  // class and Key (Key only names the question). The last answer is also kept on the component, so a
  // pass that asks the same question of every component each frame finds it without a lookup.
  template <class Key, class F>
  std::ptrdiff_t ClassFact(F&& compute) {
    const void* key = &detail::kFactKey<Key>;
    if (factKey_ == key) return factValue_;
    factValue_ = type_ ? type_->template Fact<Key>(compute) : compute();
    factKey_ = key;
    return factValue_;
  }
  // True once the world has begun destroying it (its OnDisable/OnDestroy are running or ran).
  bool IsDestroying() const { return destroying_; }

  // Starts a timed sequence owned by this component's scene object.
  SequenceHandle StartSequence(Sequence sequence);

 protected:
  friend class World;
  friend class GameObject;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  GameObject* gameObject_ = nullptr;
  ComponentType* type_ = nullptr;  // facts about its concrete class, set when it is added
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable did not yet
  bool destroying_ = false;
  bool startQueued_ = false;       // listed for the world's next Start pass
  std::uint64_t serial_ = 0;       // registration order
  const void* factKey_ = nullptr;  // the question ClassFact answered last, and its answer
  std::ptrdiff_t factValue_ = 0;
};

}  // namespace engine
