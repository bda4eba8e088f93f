#pragma once
// A spin is counted and its prize saved when the wheel starts to turn, in one
// save of the record, so quitting mid-spin neither gives the spin back nor
// loses the prize: the next opening offers the saved prize again.

#include "framework/save/DailyWheelSaveGift.h"

class WheelSpinBook {
 public:
  // The lucky wheel: one more spin today and the prize of the target's sector saved. Returns the sector.
  static int BeginLuckySpin(float target);
  // The ad wheel: the same with its own counter and saved prize. Returns the sector.
  static int BeginAdSpin(float target);
};
