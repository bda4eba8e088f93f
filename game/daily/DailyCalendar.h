#pragma once
// The rules of the ten-day login calendar, apart from its popup: which cells
// carry a stamp, what a day's prize is and how much it pays, plain or doubled.
// A cell is stamped for every day before the current one, and the current day
// once its prize is collected; every other cell is clear, so after day 10 the
// calendar starts again at day 1 with no stamp.

#include <string>

enum class eDailyPrize {
  Gems,         // free gems ("101")
  GemMachine,   // a draw from the gem machine (any other item)
  EpicMachine,  // a draw from the epic machine ("Epic_Machine")
};

class DailyCalendar {
 public:
  static constexpr int DAYS = 10;

  // The table id of a calendar day: "Day4".
  static std::string DayID(int day);
  static bool IsStamped(int day, int loginDays, bool collected);
  static eDailyPrize PrizeOf(const std::string& itemId);
  // A machine prize shows no count on its cell.
  static bool ShowsCount(const std::string& itemId);
  // Free gems paid for a gem day: the count, twice it when doubled; never negative.
  static int GemsOf(int count, bool doubled);
  // Draws of a machine day: one plain, two doubled.
  static int DrawsOf(bool doubled) { return doubled ? 2 : 1; }
};
