/*
 * Shows the item sprite on the plate image instead of the base icon, and tints the card by
 * ownership.
 */
#include "game/collection/editor/PlateButton.h"

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "framework/utility/UsefullMethod.h"

void PlateButton::ShowIcon() {
  if (auto* image = plate.Get()) {
    image->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, itemName));
    image->SetPreserveAspect(true);
  }
}

// UnColor is the tint of an owned plate here; OnLock is the locked one.
void PlateButton::ApplyLook(bool usable) {
  if (auto* card = btnImage.Get()) card->SetColor(UsefullMethod::HexToColor(usable ? UnColor : OnLock));
  if (auto* image = plate.Get()) image->gameObject()->SetActive(usable);
}
