#pragma once
// A piece of behaviour attached to a scene object. The world calls the life
// cycle hooks: Awake once when the object is first active, OnEnable/OnDisable
// as the component becomes (in)active, Start before its first Update, then
// FixedUpdate, Update and LateUpdate each frame, and OnDestroy at the end.
// A hook that throws is reported and the frame goes on.

#include <string>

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
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable did not yet
  bool destroying_ = false;
};

}  // namespace engine
