/*
 * Holds references to its toggles and enforces exclusivity by calling back into Toggle::Set, which
 * in turn asks the group whether the last one may go off. Queries and changes run over the list
 * from Members, in registration order, so the earliest registered toggle wins where one must be
 * chosen.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::UI {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  // Works on a copy, so a listener that registers or unregisters a toggle does not disturb a
  // caller's loop. References whose toggle is gone are skipped.
  for (const auto& t : toggles_)
    if (Toggle* toggle = t.Get()) members.push_back(toggle);
  return members;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (const auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Also sweeps out references to toggles that no longer exist.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* other : Members())
    if (other != toggle) other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : Members())
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : Members())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff_;
  // Without this, Set would turn the last toggle back on.
  allowSwitchOff_ = true;
  for (Toggle* t : Members()) t->Set(false, sendCallback);
  allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = Members();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(members.front());
  }
  // With B and C both on, B registered first, C is switched off.
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->SetIsOn(false);
  }
}

}  // namespace engine::UI
