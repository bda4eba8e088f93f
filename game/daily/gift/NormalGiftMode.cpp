/*
 * Closes the gift popup, running the close-popup check only after the hide and with a game system
 * present.
 */
#include "game/daily/gift/NormalGiftMode.h"

#include "content/sound/MusicSystem.h"
#include "game/daily/gift/PopupGift.h"
#include "game/field/GameSystem.h"

void NormalGiftMode::Hide() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  popup_.Hide();
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}
