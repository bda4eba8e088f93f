/*
 * Gives offer popups their shared course: Awake wires the close button and then the popup's own
 * buttons, Show adds the scale animation, and the close click ends in Hide.
 */
#include "game/progress/offers/OfferPopup.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/field/GameSystem.h"

std::vector<engine::TemplateField> OfferPopup::Fields(std::vector<engine::TemplateField> own) {
  using engine::TemplateFields;
  own.push_back(TemplateFields::Bind("RectTransformPopupGroup", &OfferPopup::RectTransformPopupGroup));
  own.push_back(TemplateFields::Bind("ButtonClose", &OfferPopup::ButtonClose));
  return own;
}

void OfferPopup::Awake() {
  if (bound_) return;
  // Set before binding, so a repeated Awake cannot add the handlers again and make one click act
  // twice.
  bound_ = true;
  if (auto* button = ButtonClose.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, OfferPopup, OnCloseClick));
  BindButtons();
}

void OfferPopup::Show() {
  GUIBase::Show();
  if (PopsIn())
    if (auto* group = RectTransformPopupGroup.Get())
      UIStation::Instance()->ShowPopupScale(group->transform());
}

void OfferPopup::Hide() {
  GUIBase::Hide();
  // Runs after the base class has hidden the popup, and is skipped when no GameSystem exists.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void OfferPopup::OnCloseClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}
