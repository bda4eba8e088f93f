/*
 * Runs its own countdown instead of calling the machine's CountDown, so it can drop boxes without
 * passing through the Clone state and can count them.
 */
#include "game/field/box/BoxClonerTip.h"

#include "engine/core/Time.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxCloner.h"
#include "game/progress/tutorial/TutorialSystem.h"

BoxClonerTip::BoxClonerTip(::BoxCloner* boxCloner) : BoxClonerTappableState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::Tip;
}

void BoxClonerTip::StateStart() {
  ::BoxCloner* cloner = BoxCloner();
  // The tutorial state hides the machine, and a hidden machine gets no update steps to count with.
  cloner->SetActive(true);
  cloner->PlayIdleAnimation();
  cloner->SetCloneTimer(cloner->MAX_TIMER());
  GameSystem::Instance()->ActiveButtons();
}

void BoxClonerTip::StateUpdate() {
  ::BoxCloner* cloner = BoxCloner();
  // The three steps run in this order within one frame, even after the first one changed state.
  if (GameSystem::Instance()->IsRun2X()) cloner->SetState(eBoxClonerNowState::SpeedUp);
  cloner->SetCloneTimer(cloner->CloneTimer() - engine::Time::deltaTime());
  if (cloner->CloneTimer() <= 0) {
    cloner->SetCloneTimer(cloner->MAX_TIMER());
    cloner->CloneBox(false);
    ++count;
    if (count >= BoxesToDrop) {
      // This object stops being current here, but the context's shared pointer keeps it alive
      // until StateUpdate returns.
      cloner->SetState(eBoxClonerNowState::Idle);
      TutorialSystem::Instance()->TouchTip(eFeatureTip::ClickBoxCloner);
    }
  }
  cloner->CheckFull();
}
