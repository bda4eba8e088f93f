/*
 * Turns raw wheel rotations into whole degrees, sectors and window tests. Callers round before
 * asking for a sector, so 22.5 becomes 22 and falls in sector 0, while 97.5 becomes 98 and falls
 * in sector 2.
 */
#include "game/daily/wheel/WheelAngle.h"

#include <cmath>

int WheelAngle::Round(float degrees) { return static_cast<int>(std::nearbyint(degrees)); }

float WheelAngle::Normalize(float degrees) {
  // NaN and infinity have no remainder, so they count as 0.
  if (!std::isfinite(degrees)) return 0;
  float angle = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
  if (angle < 0) angle += 360.0f;
  // Adding 360 to a tiny negative value can round to exactly 360, which lies outside the range and
  // is turned into 0.
  return angle >= 360.0f ? 0.0f : angle;
}

int WheelAngle::SectorOf(int c) {
  // Upper bounds of sectors 1 to 5; what lies above 338 or at most 22 is sector 0.
  constexpr int kBounds[] = {22, 97, 142, 217, 263, 338};
  if (c <= kBounds[0] || c > kBounds[5]) return 0;
  // The first bound not below c wins: 100 is above 97 but within 142, which gives sector 2.
  for (int sector = 1; sector < kSectors; ++sector)
    if (c <= kBounds[sector]) return sector;
  return 0;
}

bool WheelAngle::InWindow(int angle, float min, float max) {
  const auto a = static_cast<float>(angle);
  // For a window from 350 to 10, 355 passes the first test and 5 the second, while 180 fails both.
  // Equal bounds accept every angle.
  if (min >= max) return a >= min || a <= max;
  return a >= min && a <= max;
}
