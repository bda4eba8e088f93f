#include "game/field/box/BoxClonerStateContext.h"

#include <utility>

void BoxClonerStateContext::SetState(std::shared_ptr<IBoxClonerState> newState) {
  // The old state may be the caller, so it stays alive until this change has returned.
  std::shared_ptr<IBoxClonerState> old = state_;
  if (old) old->StateEnd();
  state_ = std::move(newState);
  if (std::shared_ptr<IBoxClonerState> current = state_) current->StateStart();
}

void BoxClonerStateContext::StateUpdate() {
  if (std::shared_ptr<IBoxClonerState> current = state_) current->StateUpdate();
}

void BoxClonerStateContext::StateOnDown() {
  if (std::shared_ptr<IBoxClonerState> current = state_) current->StateOnDown();
}

void BoxClonerStateContext::StateOnUp() {
  if (std::shared_ptr<IBoxClonerState> current = state_) current->StateOnUp();
}
