#pragma once
// The saved state of one platform of the tower: its plate and colour, its row,
// and the cat or box on it. The stage keeps one per platform, keyed by the
// platform's position.

#include <string>

#include "framework/save/eBoxType.h"

class PlatformSaveState {
 public:
  int PlateID = 0;
  // Eight hexadecimal digits, RRGGBBAA.
  std::string ColorCode = "FFFFFFFF";
  // The platform's vertical position, truncated.
  int LayerY = 0;
  // "" when no cat stands on it.
  std::string CatID;
  // The cat's income timer; 0 without a cat.
  float EarnTimer = 0.0f;
  eBoxType BoxType = eBoxType::None;

  friend bool operator==(const PlatformSaveState&, const PlatformSaveState&) = default;
};
