#pragma once
// What the two share cards have in common: the share button's icon follows
// the press, and the share goes through the share pipeline with the card's
// own share state around the capture.

#include <array>
#include <functional>

#include "content/resources/ResourceDecoders.h"

namespace engine::UI {
class Button;
class Image;
class Text;
}  // namespace engine::UI

class ShareLook {
 public:
  // Shows sprite 1 while the button is held and sprite 0 once released, then runs onRelease.
  static void BindShareButton(engine::UI::Button* button, engine::UI::Image* icon,
                              const std::array<SpritePtr, 2>& sprites, std::function<void()> onRelease);
  // Share with the state switched on before the capture and off after it.
  static void Share(std::function<void(bool isShare)> setState);
  // The opaque backdrop while sharing, the dimmed one otherwise.
  static void SetBlock(engine::UI::Image* block, bool isShare);
  // The localization font for the Chinese languages.
  static void UseLanguageFont(engine::UI::Text* text);
};
