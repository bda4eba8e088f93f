/*
 * Holds the button, backdrop and font behaviour shared by the two cards, and passes their share
 * requests on to ShareControl. It keeps no state of its own: callers hand in their widgets and
 * callbacks.
 */
#include "game/collection/share/ShareLook.h"

#include <utility>

#include "content/localization/LocalizationFonts.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/UsefullMethod.h"
#include "game/collection/ShareControl.h"

void ShareLook::BindShareButton(engine::UI::Button* button, engine::UI::Image* icon,
                                const std::array<SpritePtr, 2>& sprites, std::function<void()> onRelease) {
  if (!button) return;
  // The handlers outlive this call, so they keep a Ref to the icon and their own copy of the
  // sprites.
  engine::Ref<engine::UI::Image> iconRef = icon;
  const auto show = [iconRef, sprites](int which) {
    if (iconRef && sprites[static_cast<std::size_t>(which)])
      iconRef->SetSprite(sprites[static_cast<std::size_t>(which)]);
  };
  if (auto* listener = engine::EventTriggerListener::Get(button->gameObject()))
    listener->onDown = [show](engine::GameObject*) { show(1); };
  // Click handlers add up, unlike onDown, which is assigned. Binding the same button twice would
  // run onRelease twice per click, so callers must bind once.
  button->onClick().Add([show, onRelease = std::move(onRelease)] {
    show(0);
    if (onRelease) onRelease();
  });
}

void ShareLook::Share(std::function<void(bool isShare)> setState) {
  ShareControl::ShareScreenShot(std::move(setState));
}

void ShareLook::SetBlock(engine::UI::Image* block, bool isShare) {
  // Both colours are black and differ in the last pair, the alpha: FF is opaque, BE is 190 of 255,
  // about 75 percent.
  if (block) block->SetColor(UsefullMethod::HexToColor(isShare ? "000000FF" : "000000BE"));
}

void ShareLook::UseLanguageFont(engine::UI::Text* text) {
  const LocalizationTable* table = ResourceStation::LoadJson<LocalizationTable>();
  if (!text || !table) return;
  // Other languages keep the font the text already has.
  if (LocalizationFonts::IsChinese(table->language)) LocalizationFonts::ApplyTo(*text, *table);
}
