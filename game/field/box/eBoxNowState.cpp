/*
 * Maps each box state to its member name, again without a default in the switch.
 */
#include "game/field/box/eBoxNowState.h"

const char* BoxNowStateName(eBoxNowState state) {
  switch (state) {
    case eBoxNowState::None:
      return "None";
    case eBoxNowState::Idle:
      return "Idle";
    case eBoxNowState::MoveToPlace:
      return "MoveToPlace";
  }
  return "";
}
