#pragma once
// A control that runs its onClick listeners when it is clicked: pressed
// and released over it while it is interactable, with no drag in between.

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class Button : public Selectable, public EventSystems::IPointerClickHandler {
 public:
  Event<void()>& onClick() { return onClick_; }

  void OnPointerClick(EventSystems::PointerEventData& eventData) override;
  // Clicks it as the pointer would (nothing while inactive or not interactable).
  void Press();

 private:
  Event<void()> onClick_;
};

}  // namespace engine::UI
