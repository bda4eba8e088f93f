#pragma once
// Delivers an event to the components of an object that implement the
// handler interface (every enabled one, in component order), and finds the
// object that would handle it: the object itself or its nearest parent
// with such a component. A handler that throws is reported like any other
// component failure and the others still run.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"

namespace engine::EventSystems {

class ExecuteEvents {
 public:
  // The enabled components of the object that implement Handler.
  template <class Handler>
  static std::vector<Handler*> HandlersOn(const GameObject* target) {
    std::vector<Handler*> handlers;
    if (!target) return handlers;
    for (const auto& c : target->components())
      if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
    return handlers;
  }

  template <class Handler>
  static bool CanHandle(const GameObject* target) {
    return !HandlersOn<Handler>(target).empty();
  }

  // Calls the method on each handler of the object; false when it has none.
  template <class Handler, class Arg, class Data>
  static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Arg&)) {
    const std::vector<Handler*> handlers = HandlersOn<Handler>(target);
    for (Handler* h : handlers) {
      auto* component = dynamic_cast<Component*>(h);
      // An earlier handler may have switched this one off.
      if (!component || !component->isActiveAndEnabled()) continue;
      ExceptionReport::Guard([&] { (h->*method)(data); }, target->Name(), component->TypeName(), "UIEvent");
    }
    return !handlers.empty();
  }

  // The object or its nearest parent that has a Handler; nullptr when none.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
      if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Sends the event to GetEventHandler(root) and returns that object.
  template <class Handler, class Arg, class Data>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Arg&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute(handler, data, method);
    return handler;
  }
};

}  // namespace engine::EventSystems
