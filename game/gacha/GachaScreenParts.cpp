/*
 * Small helpers without state of their own, called by the gacha screens and their parts.
 */
#include "game/gacha/GachaScreenParts.h"

#include "content/localization/LocalizationFonts.h"
#include "content/ui/UISystem.h"
#include "engine/core/Component.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gacha_screen {

// Does nothing while there is no UISystem.
void RaiseBars(bool raised) {
  if (!UISystem::HasInstance()) return;
  UISystem* hub = UISystem::Instance();
  hub->OverrideCanvasLevelGroup(raised);
  hub->OverrideCanvasMoneyGroup(raised);
  hub->OverrideCanvasGemGroup(raised);
}

// The rect must not be null. Its x is read once, here, and written back on every step, so another
// x movement during the tween is overwritten.
engine::Tween MoveAnchoredY(engine::RectTransform* rect, float y, float duration) {
  return engine::Tweens::To([rect] { return rect->anchoredPosition(); },
                            [rect](engine::Vector2 p) { rect->SetAnchoredPosition(p); },
                            engine::Vector2{rect->anchoredPosition().x, y}, duration)
      .SetTarget(rect);
}

void SetText(engine::UI::Text* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  LocalizationFonts::ApplyTo(*text);
}

void OnTap(engine::Component* part, engine::Delegate<void()> action) {
  if (!part) return;
  // Assigning onClick replaces the action set before, so a part has one tap action at a time. The
  // closure keeps its own copy of the delegate.
  if (engine::EventTriggerListener* listener = engine::EventTriggerListener::Get(part->gameObject()))
    listener->onClick = [action = std::move(action)](engine::GameObject*) {
      if (action) action();
    };
}

}  // namespace gacha_screen
