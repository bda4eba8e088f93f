#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Unless
// switching off is allowed, one of them always stays on (the first one is
// turned on when the group starts with none on).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::UI {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // One on at most, and one at least unless switching off is allowed.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Members() const;

  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::UI
