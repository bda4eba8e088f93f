/*
 * Keeps one on/off value, its check graphic and its group in step. A click, a setter and the group
 * itself all end in Set, which stores the value, lets the group confirm or refuse it, then fades
 * the graphic and raises the event. Membership follows the enabled state: OnEnable registers and
 * OnDisable unregisters.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::UI {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  // A disabled toggle only remembers the group here; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  PlayEffect(true);
}

void Toggle::OnPointerClick(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  isOn_ = value;
  // isOn_ is already changed at this point because the group reads it: with A on, turning B on
  // switches A off, and A may go since AnyTogglesOn finds B.
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_) {
      g->NotifyToggleOn(this, sendCallback);
    } else if (!g->AnyTogglesOn() && !g->allowSwitchOff()) {
      // The last one on stays on.
      isOn_ = true;
      // Refused, so neither the graphic nor the listeners see a change.
      return;
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = graphic_.Get();
  if (!g) return;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

}  // namespace engine::UI
