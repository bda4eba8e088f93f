#include "game/daily/gift/TutorialGiftMode.h"

#include "game/daily/gift/NormalGiftMode.h"
#include "game/daily/gift/PopupGift.h"
#include "game/progress/tutorial/TutorialSystem.h"

void TutorialGiftMode::Hide() {
  PopupGift& popup = popup_;
  NormalGiftMode(popup).Hide();
  // Replaces this object: nothing of it is touched after the switch.
  popup.SetMode(std::make_unique<NormalGiftMode>(popup));
  TutorialSystem::Instance()->PerformCurrStep();
}
