#pragma once
// A per-object set of touch callbacks, for objects that only need to know
// that they were tapped, pressed or dragged (interface elements and world
// objects alike): each slot is called with the touched object. A slot holds
// one callback; assigning a new one replaces it, and an empty slot does
// nothing. Get(object) returns the object's listener and adds one the first
// time.
//
// Because it takes drag events, an object with a listener keeps the drags
// that start on it (a scroll view behind it does not scroll).

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {

class GameObject;

class EventTriggerListener : public Component,
                             public EventSystems::IPointerClickHandler,
                             public EventSystems::IPointerDownHandler,
                             public EventSystems::IPointerEnterHandler,
                             public EventSystems::IPointerExitHandler,
                             public EventSystems::IPointerUpHandler,
                             public EventSystems::ISelectHandler,
                             public EventSystems::IUpdateSelectedHandler,
                             public EventSystems::IDragHandler,
                             public EventSystems::IDropHandler,
                             public EventSystems::IEndDragHandler {
 public:
  using VoidDelegate = Delegate<void(GameObject*)>;

  // The object's listener, added if it has none; nullptr (and a log line) for no object.
  static EventTriggerListener* Get(GameObject* go);

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  VoidDelegate onDrag;
  VoidDelegate onDrop;
  VoidDelegate onEndDrag;

  void OnPointerClick(EventSystems::PointerEventData& eventData) override;
  void OnPointerDown(EventSystems::PointerEventData& eventData) override;
  void OnPointerEnter(EventSystems::PointerEventData& eventData) override;
  void OnPointerExit(EventSystems::PointerEventData& eventData) override;
  void OnPointerUp(EventSystems::PointerEventData& eventData) override;
  void OnSelect(EventSystems::BaseEventData& eventData) override;
  void OnUpdateSelected(EventSystems::BaseEventData& eventData) override;
  void OnDrag(EventSystems::PointerEventData& eventData) override;
  void OnDrop(EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(EventSystems::PointerEventData& eventData) override;

 private:
  void Fire(const VoidDelegate& slot);
};

}  // namespace engine
