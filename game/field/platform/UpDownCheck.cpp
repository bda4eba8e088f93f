/*
 * Runs the inherited CheckConnector once per direction, the three below before the three above.
 */
#include "game/field/platform/UpDownCheck.h"

void UpDownCheck::Check() {
  CheckConnector(Down);
  CheckConnector(Right_Down);
  CheckConnector(Left_Down);
  CheckConnector(Up);
  CheckConnector(Right_Up);
  CheckConnector(Left_Up);
}
