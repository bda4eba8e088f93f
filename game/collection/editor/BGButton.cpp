/*
 * Swaps the button's picture for the editor-bundle sprite named by iconName, keeping the sprite's
 * proportions.
 */
#include "game/collection/editor/BGButton.h"

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"

void BGButton::ShowIcon() {
  if (auto* image = icon.Get()) {
    image->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::platformeditor, iconName));
    image->SetPreserveAspect(true);
  }
}
