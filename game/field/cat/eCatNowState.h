#pragma once
// What a cat is doing now. Every cat state stores its own value here when it
// is built, so the number always names the state the cat is in (or entering).

enum class eCatNowState {
  None = 0,
  Idle = 1,
  Drag = 2,
  CheckPlace = 3,
  CheckBox = 4,
  CheckCat = 5,
  MoveToPlace = 6,
  Merging = 7,
  IdleTutorial = 8,
  DragTutorial = 9,
  CheckPlaceTutorial = 10,
  CheckCatTutorial = 11,
  BackToPlaceTutorial = 12,
  MergingTutorial = 13
};

// The member name ("MoveToPlace"), for logs and the automation dump; "" for an unknown value.
const char* CatNowStateName(eCatNowState state);
