/*
 * Repeats the plain merge's entry with a layer change added, and reports the tutorial step when
 * the state ends.
 */
#include "game/field/cat/CatStateMergingTutorial.h"

#include "game/field/cat/Cat.h"
#include "game/progress/tutorial/TutorialSystem.h"

CatStateMergingTutorial::CatStateMergingTutorial(::Cat* cat)
    : CatStateMerging(cat, eCatNowState::MergingTutorial) {}

void CatStateMergingTutorial::StateStart() {
  Cat()->PlayMergeEffect();
  // Idle's own entry sets only the sorting layer, so the object layer has to be changed here.
  Cat()->SetLayer(::Cat::LayerCat);
  Cat()->SetState(eCatNowState::Idle);
}

void CatStateMergingTutorial::StateEnd() {
  TutorialSystem::Instance()->FinishStep(eTutorialStep::s5_FingerMove);
}
