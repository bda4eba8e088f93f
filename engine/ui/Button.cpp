/*
 * Both a left click and a direct call end in Press, so the same active and interactable check
 * guards the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine::UI {

void Button::OnPointerClick(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine::UI
