/*
 * Combines pointer events, selection and interactability into one state and shows it on the target
 * graphic. The pointer and selection handlers record flags, currentSelectionState ranks them, and
 * EvaluateAndTransitionToSelectionState passes the result to DoStateTransition and remembers it in
 * shownState_. Update compares that memory with the current state, which catches changes that
 * arrive without an event. While shown_ is false the remembered state doesn't count, so the next
 * transition is instant instead of a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine::UI {

namespace {
// Alpha is scaled along with the colour, so a multiplier of 2 turns an alpha of 0.5 into 1.
Color Times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
}  // namespace

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    auto* system = EventSystems::EventSystem::current();
    // The selection is cleared only when this object holds it, so disabling one control leaves
    // another's selection alone.
    if (system && system->currentSelectedGameObject() == gameObject()) system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  // The new graphic has not shown a state yet; clearing the flag makes the next Update apply the
  // current one at once, even if the state itself is unchanged.
  shown_ = false;
}

// Null when there is no target or the target is another kind of graphic.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::GroupsAllowInteraction(transform());
}

// The order of the tests is the priority: a selected control that is held shows Pressed, and one
// merely hovered shows Selected, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (auto* system = EventSystems::EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (auto* system = eventData.eventSystem()) system->SetSelectedGameObject(gameObject());
  }
  // Recorded even when not interactable; Disabled hides the press until interaction returns.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(EventSystems::PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(EventSystems::PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(EventSystems::BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(EventSystems::BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
  // A target assigned before waking is kept.
  if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  shown_ = false;
  if (isActiveAndEnabled()) {
    DoStateTransition(currentSelectionState(), true);
    shownState_ = currentSelectionState();
    shown_ = true;
  }
}

void Selectable::OnDisable() {
  // Without this reset, a control disabled while held would come back as Pressed.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
  shown_ = false;
}

void Selectable::Update() {
  // IsInteractable also depends on the canvas groups above, and they don't call in here, so the
  // state has to be polled.
  if (!shown_ || shownState_ != currentSelectionState()) EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  if (!isActiveAndEnabled()) return;
  const SelectionState state = currentSelectionState();
  DoStateTransition(state, !shown_);
  shownState_ = state;
  shown_ = true;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition_ == Transition::ColorTint) {
    Graphic* target = targetGraphic_.Get();
    // Returning here still lets the caller mark the state as shown; SetTargetGraphic clears that
    // mark when a target arrives.
    if (!target) return;
    Color c = colors_.normalColor;
    switch (state) {
      case SelectionState::Normal:
        break;
      case SelectionState::Highlighted:
        c = colors_.highlightedColor;
        break;
      case SelectionState::Pressed:
        c = colors_.pressedColor;
        break;
      case SelectionState::Selected:
        c = colors_.selectedColor;
        break;
      case SelectionState::Disabled:
        c = colors_.disabledColor;
        break;
    }
    target->CrossFadeColor(Times(c, colors_.colorMultiplier), instant ? 0 : colors_.fadeDuration, true, true);
  } else if (transition_ == Transition::SpriteSwap) {
    Image* target = image();
    if (!target) return;
    // Stays null for Normal, which removes the override and brings back the image's own sprite.
    std::shared_ptr<const Sprite> sprite;
    switch (state) {
      case SelectionState::Normal:
        break;
      case SelectionState::Highlighted:
        sprite = spriteState_.highlightedSprite;
        break;
      case SelectionState::Pressed:
        sprite = spriteState_.pressedSprite;
        break;
      case SelectionState::Selected:
        sprite = spriteState_.selectedSprite;
        break;
      case SelectionState::Disabled:
        sprite = spriteState_.disabledSprite;
        break;
    }
    target->SetOverrideSprite(std::move(sprite));
  }
}

}  // namespace engine::UI
