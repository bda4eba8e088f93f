#pragma once
// What the daily popups hand to features built elsewhere: a gacha draw of a
// machine day, the "no space" popup of a wheel prize that needs a free
// platform. Until such a feature is in the game its seam logs that it is not
// there yet and opens nothing (so the popup line never waits on it).

#include <functional>

class DailySeams {
 public:
  // Draws `draws` times from the machine of that type (1 gem machine, 2 epic machine), grants and
  // shows them. True when a draw screen opened.
  static inline std::function<bool(int machineType, int draws)> GachaDraw;
  // Opens the "no space" popup.
  static inline std::function<void()> ShowNoSpace;

  static bool Draw(int machineType, int draws);
  static void NoSpace();
};
