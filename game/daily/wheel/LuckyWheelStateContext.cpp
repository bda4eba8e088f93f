/*
 * Builds, starts and runs the spin states of one wheel. A state asks for its successor during its
 * own start or update, so a replaced object is parked in retired_ and destroyed when the next
 * frame begins.
 */
#include "game/daily/wheel/LuckyWheelStateContext.h"

#include "game/daily/wheel/LuckWheelState_Idle.h"
#include "game/daily/wheel/LuckWheelState_Reward.h"
#include "game/daily/wheel/LuckWheelState_RotateLoop.h"
#include "game/daily/wheel/LuckWheelState_RotateSpeedUp.h"
#include "game/daily/wheel/LuckWheelState_RotateToTarget.h"

void LuckyWheelStateContext::SetState(ILuckyWheel& wheel, eLuckyWheelState state) {
  switch (state) {
    case eLuckyWheelState::Idle:
      return SetState(std::make_unique<LuckWheelState_Idle>(wheel));
    case eLuckyWheelState::RotateSpeedUp:
      return SetState(std::make_unique<LuckWheelState_RotateSpeedUp>(wheel));
    case eLuckyWheelState::RotateLoop:
      return SetState(std::make_unique<LuckWheelState_RotateLoop>(wheel));
    case eLuckyWheelState::RotateToTarget:
      return SetState(std::make_unique<LuckWheelState_RotateToTarget>(wheel));
    case eLuckyWheelState::Reward:
      return SetState(std::make_unique<LuckWheelState_Reward>(wheel));
    case eLuckyWheelState::None:
      break;
  }
  // No state is constructed for None, so the value that a state's constructor would set is set
  // here.
  wheel.SetLuckyWheelStateNow(eLuckyWheelState::None);
  SetState(std::unique_ptr<ILuckyWheelState>{});
}

void LuckyWheelStateContext::SetState(std::unique_ptr<ILuckyWheelState> state) {
  // The state that asked for the change may still be running: keep it until the next frame.
  if (state_) retired_.push_back(std::move(state_));
  // Stored before it is started, so a StateStart that changes the state again finds itself in
  // state_ and is retired, not destroyed while running.
  state_ = std::move(state);
  if (ILuckyWheelState* started = state_.get()) started->StateStart();
}

void LuckyWheelStateContext::UpDataDo() {
  // Destroys the replaced states before any state runs this frame; UpDataDo must therefore not be
  // called from inside a state.
  retired_.clear();
  if (ILuckyWheelState* state = state_.get()) state->StateUpdate();
}
