#include "game/field/box/BoxClonerStateClone.h"

#include "game/field/box/BoxCloner.h"
#include "game/field/platform/PlatformManager.h"

BoxClonerStateClone::BoxClonerStateClone(::BoxCloner* boxCloner) : IBoxClonerState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::Clone;
}

void BoxClonerStateClone::StateStart() {
  ::BoxCloner* cloner = BoxCloner();
  cloner->CloneBox(true);
  if (PlatformManager::Instance()->IsFull()) {
    cloner->SetState(eBoxClonerNowState::Full);
    return;
  }
  wait_ = cloner->StartSequence(WaitThenCount());
}

engine::Sequence BoxClonerStateClone::WaitThenCount() {
  ::BoxCloner* cloner = BoxCloner();
  co_await engine::WaitSeconds(::BoxCloner::CloneWaitSeconds);
  // The state may have been left meanwhile (then the wait was cancelled and this line is not reached).
  cloner->ToCounting();
}

void BoxClonerStateClone::StateEnd() {
  wait_.Cancel();
  BoxCloner()->SetCloneTimer(BoxCloner()->MAX_TIMER());
}
