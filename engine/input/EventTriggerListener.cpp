/*
 * Turns event system calls on an object into plain callbacks. A caller fetches the listener with
 * Get and assigns its slots; each handler then passes its own slot to Fire, which calls it with
 * the listener's object.
 */
#include "engine/input/EventTriggerListener.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace engine {

// Callers for one object share its listener, so a later assignment to a slot replaces the earlier
// one. Without an object the result is nullptr, which the caller must check before assigning.
EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
  if (!go) {
    Console::LogWarning("EventTriggerListener.Get: no object given");
    return nullptr;
  }
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Fire(const VoidDelegate& slot) {
  // A callback may assign its own slot; the copy keeps the running one alive.
  const VoidDelegate callback = slot;
  if (callback) callback(gameObject());
}

// The event data stops here: callbacks learn which object was hit, not where.
void EventTriggerListener::OnPointerClick(EventSystems::PointerEventData&) { Fire(onClick); }
void EventTriggerListener::OnPointerDown(EventSystems::PointerEventData&) { Fire(onDown); }
void EventTriggerListener::OnPointerEnter(EventSystems::PointerEventData&) { Fire(onEnter); }
void EventTriggerListener::OnPointerExit(EventSystems::PointerEventData&) { Fire(onExit); }
void EventTriggerListener::OnPointerUp(EventSystems::PointerEventData&) { Fire(onUp); }
void EventTriggerListener::OnSelect(EventSystems::BaseEventData&) { Fire(onSelect); }
void EventTriggerListener::OnUpdateSelected(EventSystems::BaseEventData&) { Fire(onUpdateSelect); }
void EventTriggerListener::OnDrag(EventSystems::PointerEventData&) { Fire(onDrag); }
void EventTriggerListener::OnDrop(EventSystems::PointerEventData&) { Fire(onDrop); }
void EventTriggerListener::OnEndDrag(EventSystems::PointerEventData&) { Fire(onEndDrag); }

}  // namespace engine
