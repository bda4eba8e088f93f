/*
 * Hands the three downward steps to the inherited CheckConnector, pillar first.
 */
#include "game/field/platform/DownChecker.h"

void DownChecker::Check() {
  CheckConnector(Down);
  CheckConnector(Right_Down);
  CheckConnector(Left_Down);
}
