#pragma once
// One state of a TouchController: the life-cycle steps the state context
// calls and the pointer events the controller forwards. Every step does
// nothing unless a state overrides it, so a state names only what it
// reacts to.

#include "engine/ui/PointerEventData.h"

class TouchController;

class ITouchState {
 public:
  explicit ITouchState(TouchController* touchController) : touchController_(touchController) {}
  virtual ~ITouchState() = default;
  ITouchState(const ITouchState&) = delete;
  ITouchState& operator=(const ITouchState&) = delete;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void StatePointerDown(engine::EventSystems::PointerEventData& /*eventData*/) {}
  virtual void StateBeginDrag(engine::EventSystems::PointerEventData& /*eventData*/) {}
  virtual void StateDrag(engine::EventSystems::PointerEventData& /*eventData*/) {}
  virtual void StateEndDrag(engine::EventSystems::PointerEventData& /*eventData*/) {}
  virtual void StatePointerUp(engine::EventSystems::PointerEventData& /*eventData*/) {}

 protected:
  TouchController* touchController() const { return touchController_; }

 private:
  TouchController* touchController_;
};
