#pragma once
// One state of a box's state machine; every hook does nothing unless the
// state overrides it.

class Box;

class IBoxState {
 public:
  explicit IBoxState(::Box* box) : box_(box) {}
  virtual ~IBoxState() = default;
  IBoxState(const IBoxState&) = delete;
  IBoxState& operator=(const IBoxState&) = delete;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void StatePointerDown() {}
  virtual void StatePointerUp() {}

  ::Box* Box() const { return box_; }

 private:
  ::Box* box_;
};
