/*
 * Closes the popup first, and only then lets PopupRate decide whether to ask.
 */
#include "game/progress/popups/NormalMode.h"

#include "game/progress/popups/PopupNewCat.h"
#include "game/screen/PopupRate.h"

void NormalMode::Hide() {
  popup->DoClose();
  PopupRate::AskIfDue();
}
