#pragma once
// Holds a wheel's current spin state: SetState builds the state object for the
// value, stores it and runs its start; UpDataDo runs one frame of it. A start
// or a frame may change the state again at once, so replaced state objects are
// kept alive until the next frame begins.

#include <memory>
#include <vector>

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckyWheelStateContext {
 public:
  // Builds the state of that value for the wheel (None leaves no state) and starts it.
  void SetState(ILuckyWheel& wheel, eLuckyWheelState state);
  void SetState(std::unique_ptr<ILuckyWheelState> state);
  void UpDataDo();
  ILuckyWheelState* State() const { return state_.get(); }

 private:
  std::unique_ptr<ILuckyWheelState> state_;
  std::vector<std::unique_ptr<ILuckyWheelState>> retired_;
};
