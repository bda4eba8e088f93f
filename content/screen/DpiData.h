#pragma once
// The screen fittings of the play field: for each aspect class, the fitting
// that takes effect from a player level on. The tower grows with the level,
// so higher rows zoom the camera out and move the tower root and the floor
// to keep the whole tower in view. The numbers fit the game's background,
// floor and platform art; a narrow class (4:3) starts with an extra early
// step at level 2, and 18:9 has no step at level 32.

#include <map>

#include "content/screen/AdjustValue.h"
#include "content/screen/eDPI.h"

class DpiData {
 public:
  // Aspect class -> (level threshold -> fitting), thresholds ascending.
  static const std::map<eDPI, std::map<int, AdjustValue>> DPIAdjs;

  // The fittings of one class; empty (and a warning) for a value outside the enumeration.
  static const std::map<int, AdjustValue>& GetAdjValue(eDPI dpi);

 private:
  static const std::map<int, AdjustValue> kNoFittings;
};
