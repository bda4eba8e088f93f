#pragma once
// An on/off control: a click flips it (while interactable), its graphic
// (the check mark) shows while it is on, and onValueChanged hears each
// change. In a toggle group turning one on turns the others off.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public EventSystems::IPointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  Event<void(bool)>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(EventSystems::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  Event<void(bool)> onValueChanged_;
};

}  // namespace engine::UI
