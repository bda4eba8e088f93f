/*
 * Wires the quit confirmation's buttons to its two outcomes and binds its fields for the popup
 * template. OnConfirm asks the running engine to quit, while the close button and EscapeDo share
 * OnClose, which plays the refusal sound and hides the popup.
 */
#include "game/screen/PopupQuit.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupQuit, Quit) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupQuit::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonConfirm", &PopupQuit::ButtonConfirm),
      TemplateFields::Bind("ButtonX", &PopupQuit::ButtonX),
  };
}

void PopupQuit::Awake() {
  // Adding the handlers a second time would make one click run them twice, so a repeated Awake
  // stops here.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonConfirm.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupQuit, OnConfirm));
  if (auto* button = ButtonX.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupQuit, OnClose));
}

void PopupQuit::Show() {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
}

void PopupQuit::Hide() {
  GUIBase::Hide();
  // GameSystem is told of the closing only if it exists, so hiding does not depend on the field
  // being there.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void PopupQuit::EscapeDo() { OnClose(); }

void PopupQuit::OnClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupQuit::OnConfirm() {
  OVLog::Info("PopupQuit: the player quits");
  if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}
