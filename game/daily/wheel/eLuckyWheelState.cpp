/*
 * Turns a wheel state into its name; the switch has no default, and a value outside the enum falls
 * through to the empty string.
 */
#include "game/daily/wheel/eLuckyWheelState.h"

std::string_view ToName(eLuckyWheelState state) {
  switch (state) {
    case eLuckyWheelState::None:
      return "None";
    case eLuckyWheelState::Idle:
      return "Idle";
    case eLuckyWheelState::RotateSpeedUp:
      return "RotateSpeedUp";
    case eLuckyWheelState::RotateLoop:
      return "RotateLoop";
    case eLuckyWheelState::RotateToTarget:
      return "RotateToTarget";
    case eLuckyWheelState::Reward:
      return "Reward";
  }
  return "";
}
