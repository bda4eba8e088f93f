#pragma once
// One state of the box cloner's state machine; every hook does nothing unless
// the state overrides it.

class BoxCloner;

class IBoxClonerState {
 public:
  explicit IBoxClonerState(::BoxCloner* boxCloner) : boxCloner_(boxCloner) {}
  virtual ~IBoxClonerState() = default;
  IBoxClonerState(const IBoxClonerState&) = delete;
  IBoxClonerState& operator=(const IBoxClonerState&) = delete;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void StateOnDown() {}
  virtual void StateOnUp() {}

  ::BoxCloner* BoxCloner() const { return boxCloner_; }

 private:
  ::BoxCloner* boxCloner_;
};
