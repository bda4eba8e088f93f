/*
 * Reads the clock once so a new stage's five timers share one instant.
 */
#include "framework/save/StageData.h"

#include "engine/time/GameClock.h"

StageData::StageData() {
  const engine::DateTime now = engine::GameClock().Now();
  LeaveStageTime = now;
  SpeedUpEndTime = now;
  Profit5XEndTime = now;
  GiftTargetTime = now;
  FreeGachaTargetTime = now;
}
