#pragma once
// The checker of one platform: re-evaluates the connectors around it. Each
// subclass decides which directions Check() visits; the base visits none.

#include "engine/core/Math.h"
#include "game/field/platform/Checker.h"

class PlatformChecker : public Checker {
 public:
  using Checker::Checker;

  virtual void Check() {}
  // The connector at coordinate + direction (found, or created when two platforms meet there) re-reads
  // its type; nothing when no pair of platforms meets there.
  void CheckConnector(engine::Vector2 direction);
};
