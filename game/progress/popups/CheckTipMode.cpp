#include "game/progress/popups/CheckTipMode.h"

#include "content/ui/UIStation.h"
#include "game/progress/popups/PopupNewCat.h"
#include "game/progress/tutorial/TutorialSystem.h"

void CheckTipMode::Show(const std::string& /*id*/) { popup->CheckTouchTip(); }

void CheckTipMode::Hide() {
  popup->DoClose();
  // A waiting level-up popup runs the dispatcher when it closes.
  if (UIStation::HasInstance() && UIStation::Instance()->IsLiningUp(eUI::LevelUp)) return;
  TutorialSystem::Instance()->CheckTip();
}
