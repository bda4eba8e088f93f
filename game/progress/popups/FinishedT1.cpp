#include "game/progress/popups/FinishedT1.h"

#include "game/progress/popups/PopupNewCat.h"
#include "game/progress/tutorial/TutorialSystem.h"

void FinishedT1::Show(const std::string& /*id*/) {
  if (!TutorialSystem::Instance()->HadTip(eFeatureTip::ClickBoxCloner)) return;
  popup->ToCheckTipMode();
  popup->CheckTouchTip();
}

void FinishedT1::Hide() {
  // The dispatcher starts the box cloner's tip; the popup then moves on to the level tips.
  TutorialSystem::Instance()->CheckTip();
  popup->DoClose();
  popup->ToCheckTipMode();
}
