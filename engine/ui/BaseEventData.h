#pragma once
// What every interface event carries: the event system it comes from and
// whether a handler has already used it.

namespace engine {
class GameObject;
}

namespace engine::EventSystems {

class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  EventSystem* eventSystem() const { return eventSystem_; }
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  // The event system's selected object.
  GameObject* selectedObject() const;

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

}  // namespace engine::EventSystems
