/*
 * Stateless calendar rules, used by the cells and by the dump.
 */
#include "game/daily/DailyCalendar.h"

std::string DailyCalendar::DayID(int day) { return "Day" + std::to_string(day); }

// With loginDays 4, days 1 to 3 are stamped, day 4 only once collected, and day 5 onward is clear.
bool DailyCalendar::IsStamped(int day, int loginDays, bool collected) {
  return day <= loginDays - 1 || (day == loginDays && collected);
}

eDailyPrize DailyCalendar::PrizeOf(const std::string& itemId) {
  if (itemId == "101") return eDailyPrize::Gems;
  if (itemId == "Epic_Machine") return eDailyPrize::EpicMachine;
  return eDailyPrize::GemMachine;
}

bool DailyCalendar::ShowsCount(const std::string& itemId) {
  return itemId.find("Machine") == std::string::npos;
}

int DailyCalendar::GemsOf(int count, bool doubled) {
  if (count < 0) return 0;
  return doubled ? 2 * count : count;
}
