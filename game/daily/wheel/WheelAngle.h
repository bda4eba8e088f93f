#pragma once
// Angle arithmetic shared by the wheels: every angle a wheel holds stays in
// [0, 360), so a window test on it (the loop state's) always meets its window,
// and the sector under the pointer follows from the rounded angle.

class WheelAngle {
 public:
  static constexpr int kSectors = 6;

  // The nearest whole degree, halves to the even neighbour.
  static int Round(float degrees);
  // degrees brought into [0, 360).
  static float Normalize(float degrees);
  // The sector (0 to 5) under the pointer for a rounded final angle: 0 when c <= 22 or c > 338,
  // 1 up to 97, 2 up to 142, 3 up to 217, 4 up to 263, 5 up to 338.
  static int SectorOf(int c);
  // True when a rounded angle lies in the window [min, max]; a window with min >= max wraps past 360.
  static bool InWindow(int angle, float min, float max);
};
