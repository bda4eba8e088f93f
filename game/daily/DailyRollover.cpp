/*
 * Turns the game day once the clock reaches the stored moment; a reading equal to it already
 * counts.
 */
#include "game/daily/DailyRollover.h"

#include "engine/time/GameClock.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/GameSystem.h"

bool DailyRollover::CheckNow() {
  if (!GameSystem::HasInstance()) return false;
  if (engine::GameClock().Now() < PlayerDataSystem::Instance()->GetTommorow()) return false;
  GameSystem::Instance()->MathNextDay();
  return true;
}
