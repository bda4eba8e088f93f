/*
 * Turns the wheel at constant speed until it enters an angle window ahead of the target, then
 * hands over to the slow-down.
 */
#include "game/daily/wheel/LuckWheelState_RotateLoop.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "game/daily/wheel/WheelAngle.h"

void LuckWheelState_RotateLoop::StateStart() {
  engine::Console::Log(fmt::format("Target Z:{}", target_));
  CheckTarget = target_ - SLOW_DOWN_LEAD;
  MinCheck = CheckTarget - WINDOW;
  MaxCheck = CheckTarget + WINDOW;
  // For a target of 100 the check point is -65, and the bounds -75 and -55 become 285 and 305.
  // Each bound wraps on its own, so MinCheck can exceed MaxCheck: a target of 170 gives 355 and
  // 15.
  if (MinCheck < 0) MinCheck += 360;
  if (MaxCheck < 0) MaxCheck += 360;
  engine::Console::Log(fmt::format("{} {}", MinCheck, MaxCheck));
}

void LuckWheelState_RotateLoop::StateUpdate() {
  SetAngle(Angle() + Speed);
  NowAngle = WheelAngle::Round(Angle());
  // The window spans 20 degrees and a frame turns 10, so the wheel cannot step over it.
  if (WheelAngle::InWindow(NowAngle, MinCheck, MaxCheck)) ++LoopTimes;
  if (LoopTimes >= LoopTimesMax) wheel_.SetState(eLuckyWheelState::RotateToTarget);
}
