#pragma once
// The spin states a wheel goes through: idle, speeding up, turning at full
// speed until the pointer nears the target, slowing down onto it, and the
// reveal of the won sector.

#include <string_view>

enum class eLuckyWheelState {
  None = 0,
  Idle = 1,
  RotateSpeedUp = 2,
  RotateLoop = 3,
  RotateToTarget = 4,
  Reward = 5,
};

// The member's name ("RotateLoop"); "" for a value that is no member.
std::string_view ToName(eLuckyWheelState state);
