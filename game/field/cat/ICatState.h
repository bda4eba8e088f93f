#pragma once
// One state of a cat's state machine. Every hook does nothing unless a state
// overrides it, so a state only spells out the events it reacts to.

#include "engine/ui/PointerEventData.h"

class Cat;

class ICatState {
 public:
  explicit ICatState(::Cat* cat) : cat_(cat) {}
  virtual ~ICatState() = default;
  ICatState(const ICatState&) = delete;
  ICatState& operator=(const ICatState&) = delete;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void StatePointerDown() {}
  virtual void StateBeginDrag() {}
  virtual void StateDrag(engine::EventSystems::PointerEventData& /*pointer*/) {}
  virtual void StateEndDrag() {}
  virtual void StatePointerUp() {}

  ::Cat* Cat() const { return cat_; }

 private:
  ::Cat* cat_;
};
