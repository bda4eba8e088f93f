#pragma once
// Re-evaluates the connectors below a platform: the pillar under it and the
// two stairs down to its sides. A colour change runs it, because a connector
// takes its colour from the platform above it.

#include "game/field/platform/PlatformChecker.h"

class DownChecker : public PlatformChecker {
 public:
  using PlatformChecker::PlatformChecker;

  // Down, Right_Down, Left_Down, in that order.
  void Check() override;
};
