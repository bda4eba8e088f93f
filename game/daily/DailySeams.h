#pragma once
// The gacha draw of a calendar's machine day, built with the gacha. Until the
// gacha is in the game the seam logs that it is not there yet and opens
// nothing (so the popup line never waits on it).

#include <functional>

class DailySeams {
 public:
  // Draws `draws` times from the machine of that type (1 gem machine, 2 epic machine), grants and
  // shows them. True when a draw screen opened.
  static inline std::function<bool(int machineType, int draws)> GachaDraw;

  static bool Draw(int machineType, int draws);
};
