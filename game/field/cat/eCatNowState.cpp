/*
 * Maps each cat state to a fixed text through one switch.
 */
#include "game/field/cat/eCatNowState.h"

const char* CatNowStateName(eCatNowState state) {
  // There is no default branch, so a compiler that warns about unhandled enumerators can point out
  // a new state without a name here.
  switch (state) {
    case eCatNowState::None:
      return "None";
    case eCatNowState::Idle:
      return "Idle";
    case eCatNowState::Drag:
      return "Drag";
    case eCatNowState::CheckPlace:
      return "CheckPlace";
    case eCatNowState::CheckBox:
      return "CheckBox";
    case eCatNowState::CheckCat:
      return "CheckCat";
    case eCatNowState::MoveToPlace:
      return "MoveToPlace";
    case eCatNowState::Merging:
      return "Merging";
    case eCatNowState::IdleTutorial:
      return "IdleTutorial";
    case eCatNowState::DragTutorial:
      return "DragTutorial";
    case eCatNowState::CheckPlaceTutorial:
      return "CheckPlaceTutorial";
    case eCatNowState::CheckCatTutorial:
      return "CheckCatTutorial";
    case eCatNowState::BackToPlaceTutorial:
      return "BackToPlaceTutorial";
    case eCatNowState::MergingTutorial:
      return "MergingTutorial";
  }
  // Reached only by a number outside the enumerators, for example 14 cast to the enum.
  return "";
}
