#pragma once
// Re-evaluates every connector around a platform, below and above. A new
// platform and a plate change run it, because either end of a connector can
// decide its type.

#include "game/field/platform/PlatformChecker.h"

class UpDownCheck : public PlatformChecker {
 public:
  using PlatformChecker::PlatformChecker;

  // Down, Right_Down, Left_Down, Up, Right_Up, Left_Up, in that order.
  void Check() override;
};
