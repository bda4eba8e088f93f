#pragma once
// What the gacha screens share: raising the three top bars (level, money,
// gems) above the popups or lowering them, moving an element up or down, taps
// on images and texts written in the language's font. (The popup kit does the
// screens' advertisements from their rows.)
// Placing parts goes through popup_placing (game/progress/popups/PopupPlacing.h).

#include <string>

#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
class RectTransform;
namespace UI {
class Text;
}
}  // namespace engine

namespace gacha_screen {

void RaiseBars(bool raised);
// Moves the rect transform's anchored y to y (a tween owned by the rect).
engine::Tween MoveAnchoredY(engine::RectTransform* rect, float y, float duration);
// Writes the text and gives it the font of the language.
void SetText(engine::UI::Text* text, const std::string& value);
// A tap on the part's object runs action. The draw screens move on by taps on images, not buttons:
// their only way out is going on.
void OnTap(engine::Component* part, engine::Delegate<void()> action);

}  // namespace gacha_screen
