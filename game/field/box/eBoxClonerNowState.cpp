/*
 * Maps each state to its member name; the switch has no default, so a compiler can warn when a new
 * state is missing here.
 */
#include "game/field/box/eBoxClonerNowState.h"

const char* BoxClonerNowStateName(eBoxClonerNowState state) {
  switch (state) {
    case eBoxClonerNowState::Idle:
      return "Idle";
    case eBoxClonerNowState::SpeedUp:
      return "SpeedUp";
    case eBoxClonerNowState::Full:
      return "Full";
    case eBoxClonerNowState::Clone:
      return "Clone";
    case eBoxClonerNowState::Tutorial:
      return "Tutorial";
    case eBoxClonerNowState::Tip:
      return "Tip";
  }
  return "";
}
