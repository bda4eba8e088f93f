#include "game/field/box/BoxStateContext.h"

#include <utility>

void BoxStateContext::SetState(std::shared_ptr<IBoxState> newState) {
  // The old state may be the caller, so it stays alive until this change has returned.
  std::shared_ptr<IBoxState> old = state_;
  if (old) old->StateEnd();
  state_ = std::move(newState);
  if (std::shared_ptr<IBoxState> current = state_) current->StateStart();
}

void BoxStateContext::StateUpdate() {
  if (std::shared_ptr<IBoxState> current = state_) current->StateUpdate();
}

void BoxStateContext::StatePointerDown() {
  if (std::shared_ptr<IBoxState> current = state_) current->StatePointerDown();
}

void BoxStateContext::StatePointerUp() {
  if (std::shared_ptr<IBoxState> current = state_) current->StatePointerUp();
}
