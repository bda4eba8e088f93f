#pragma once
// A cat following the finger. The flat picture stays on the home platform at
// half alpha while the figure hangs under the platform manager and follows
// the finger; platforms holding a cat of the same kind light up. Releasing
// the finger checks where the cat was dropped.

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class CatStateDrag : public ICatState {
 public:
  explicit CatStateDrag(::Cat* cat);
  void StateStart() override;
  void StateEnd() override;
  void StateDrag(engine::EventSystems::PointerEventData& pointer) override;
  void StatePointerUp() override;

 protected:
  CatStateDrag(::Cat* cat, eCatNowState own, eCatNowState dropState);

 private:
  eCatNowState dropState_;
};
