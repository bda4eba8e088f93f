/*
 * Shows a bare count in a small popup and asks the game system for its popup check on closing.
 * Awake wires the close button once, and Show opens the popup and writes the number.
 */
#include "game/daily/PopupDailyReward.h"

#include <string>

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyTexts.h"
#include "game/field/GameSystem.h"

POPUP_REGISTRATION(PopupDailyReward, PopupDailyReward) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupDailyReward::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonX", &PopupDailyReward::ButtonX),
      TemplateFields::Bind("TextRewardCount", &PopupDailyReward::TextRewardCount),
  };
}

void PopupDailyReward::Awake() {
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonX.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDailyReward, DoClose));
}

void PopupDailyReward::Show(std::int64_t count) {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  // The number is written as given: 5 becomes "x5" and 0 becomes "x0".
  DailyTexts::Set(TextRewardCount.Get(), "x" + std::to_string(count));
}

void PopupDailyReward::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupDailyReward::Hide() {
  GUIBase::Hide();
  // Placed in Hide and not in DoClose, so the check also runs when other code hides the popup.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}
