/*
 * Expands the popup list twice: first to check each class's eUI row and declare its registration
 * function, then to call those functions in list order.
 */
#include "game/boot/GamePopups.h"

#include "content/ui/aUIAttribute.h"

#define GAME_POPUP_DECLARE(Class)                                                                    \
  static_assert(aUIAttribute::FindByClass(#Class) != eUI::None, "eUIList.h has no row for " #Class); \
  void RegisterPopup##Class();
GAME_POPUPS(GAME_POPUP_DECLARE)
#undef GAME_POPUP_DECLARE

void RegisterGamePopups() {
#define GAME_POPUP_REGISTER(Class) RegisterPopup##Class();
  GAME_POPUPS(GAME_POPUP_REGISTER)
#undef GAME_POPUP_REGISTER
}
