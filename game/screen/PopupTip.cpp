/*
 * Shows the ad manager's messages in a popup and keeps a cool-down message up to date. The seam
 * passes text and a cooling flag to ShowTip, which stores both before Show; from then on Update
 * rebuilds the text from StrategyManager while the popup is open and cooling.
 */
#include "game/screen/PopupTip.h"

#include <utility>

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "services/ads/AdManager.h"
#include "services/ads/StrategyManager.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupTip, Tip) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupTip::RectTransformPopupGroup),
      TemplateFields::Bind("GameTip", &PopupTip::GameTip),
      TemplateFields::Bind("ButtonX", &PopupTip::ButtonX),
  };
}

void PopupTip::InstallAdTipSeam() {
  AdManagerSeam seam;
  seam.ShowTip = engine::Delegate<void(const std::string&, bool)>(
      [](const std::string& tip, bool cooling) {
        // If the station has no PopupTip to give, the message is not displayed.
        if (PopupTip* popup = UIStation::Canvas<PopupTip>()) popup->ShowTip(tip, cooling);
      },
      "PopupTip.ShowTip");
  AdManager::SetSeam(std::move(seam));
}

void PopupTip::Awake() {
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonX.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupTip, OnClose));
}

void PopupTip::ShowTip(const std::string& tip, bool cooling) {
  SetTipText(tip);
  // Overwritten by each message, so a plain one shown after a cooling one is not replaced by the
  // countdown in Update.
  isCooling = cooling;
  Show();
}

void PopupTip::Show() {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
}

void PopupTip::Update() {
  if (!isOpen || !isCooling) return;
  const StrategyManager& strategy = *StrategyManager::Instance();
  // When the cool-down ends the last text stays up until the player closes the popup.
  if (!strategy.m_bAdCool) return;
  SetTipText(AdManager::CoolTipText(strategy.AdCoolType() == AdCoolType::Limit, strategy.AdCoolTime()));
}

void PopupTip::Hide() {
  GUIBase::Hide();
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void PopupTip::EscapeDo() { OnClose(); }

void PopupTip::OnClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupTip::SetTipText(std::string text) {
  if (engine::UI::Text* label = GameTip.Get()) {
    // Update calls this every frame, but the label is only set when the text differs, which for a
    // countdown means when the number of seconds changes.
    if (label->text() != text) label->SetText(std::move(text));
  } else {
    OVLog::WarnFormat("PopupTip: no message text for \"{0}\"", text);
  }
}
