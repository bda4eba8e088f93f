/*
 * Forwards a draw request to the installed GachaDraw function, or logs it and returns false when
 * none is set.
 */
#include "game/daily/DailySeams.h"

#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

bool DailySeams::Draw(int machineType, int draws) {
  if (GachaDraw) return GachaDraw(machineType, draws);
  OVLog::Info(OVLog::Format("Daily: the gacha draw (machine {0}, {1} draws) is not in the game yet",
                            machineType, draws));
  return false;
}
