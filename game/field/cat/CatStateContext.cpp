#include "game/field/cat/CatStateContext.h"

#include <utility>

void CatStateContext::SetState(std::shared_ptr<ICatState> newState) {
  // The old state may be the caller (a state changing state from its own hook), so it is kept alive
  // until this change has returned.
  std::shared_ptr<ICatState> old = state_;
  if (old) old->StateEnd();
  state_ = std::move(newState);
  if (std::shared_ptr<ICatState> current = state_) current->StateStart();
}

void CatStateContext::StateUpdate() {
  if (std::shared_ptr<ICatState> current = state_) current->StateUpdate();
}

void CatStateContext::StatePointerDown() {
  if (std::shared_ptr<ICatState> current = state_) current->StatePointerDown();
}

void CatStateContext::StateBeginDrag() {
  if (std::shared_ptr<ICatState> current = state_) current->StateBeginDrag();
}

void CatStateContext::StateDrag(engine::EventSystems::PointerEventData& pointer) {
  if (std::shared_ptr<ICatState> current = state_) current->StateDrag(pointer);
}

void CatStateContext::StateEndDrag() {
  if (std::shared_ptr<ICatState> current = state_) current->StateEndDrag();
}

void CatStateContext::StatePointerUp() {
  if (std::shared_ptr<ICatState> current = state_) current->StatePointerUp();
}
