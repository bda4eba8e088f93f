#pragma once
// The base of controls the player presses (buttons, toggles, sliders, input
// fields): whether it is interactable (its own flag and every canvas group
// above it), its state (normal, highlighted while the pointer is over it,
// pressed while held, selected after a press, disabled) and the transition
// that shows the state on its target graphic: a colour tint (the target's
// transition colour fades to the state's colour) or a sprite swap. The
// state is re-evaluated every frame, so a canvas group switching off
// interaction greys the control out at once. Subclasses that override a
// life-cycle hook or a pointer handler call this version.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/SpriteState.h"

namespace engine::UI {

class Graphic;
class Image;

class Selectable : public Component,
                   public EventSystems::IPointerDownHandler,
                   public EventSystems::IPointerUpHandler,
                   public EventSystems::IPointerEnterHandler,
                   public EventSystems::IPointerExitHandler,
                   public EventSystems::ISelectHandler,
                   public EventSystems::IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(SpriteState state) { spriteState_ = std::move(state); }
  // What the transition shows on; a control without one takes its object's graphic when it wakes.
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Image* image() const;

  // Its own flag and every enabled canvas group above it allow interaction.
  virtual bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return isActiveAndEnabled() && IsInteractable() && isPointerDown_; }
  bool IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && isPointerInside_; }
  // Makes it the event system's selected object.
  void Select();

  void OnPointerDown(EventSystems::PointerEventData& eventData) override;
  void OnPointerUp(EventSystems::PointerEventData& eventData) override;
  void OnPointerEnter(EventSystems::PointerEventData& eventData) override;
  void OnPointerExit(EventSystems::PointerEventData& eventData) override;
  void OnSelect(EventSystems::BaseEventData& eventData) override;
  void OnDeselect(EventSystems::BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Shows the state on the target graphic.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Ref<Graphic> targetGraphic_;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  bool shown_ = false;
  SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine::UI
