/*
 * Closes through the popup's DoClose and makes no tutorial call itself.
 */
#include "game/progress/popups/NormalMode.h"

#include "game/progress/popups/PopupNewCat.h"

void NormalMode::Hide() { popup->DoClose(); }
