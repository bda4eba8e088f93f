/*
 * Prepares the scene on entry and then hands over to the tutorial; its countdown moves only when
 * the tutorial allows it.
 */
#include "game/field/box/BoxClonerTutorial.h"

#include <optional>

#include "engine/core/Time.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxCloner.h"
#include "game/progress/tutorial/TutorialSystem.h"

BoxClonerTutorial::BoxClonerTutorial(::BoxCloner* boxCloner) : IBoxClonerState(boxCloner) {
  boxCloner->BoxClonerNowState = eBoxClonerNowState::Tutorial;
}

void BoxClonerTutorial::StateStart() {
  ::BoxCloner* cloner = BoxCloner();
  cloner->PlayIdleAnimation();
  cloner->SetActive(false);
  GameSystem* game = GameSystem::Instance();
  game->ActiveButtons();
  game->Set_P2D_Raycaster_EventMask(UsefullMethod::LAYER_TUTORIAL);
  // Comes last, so the current tutorial step starts with the machine already hidden and the touch
  // mask in place.
  TutorialSystem::Instance()->PerformCurrStep();
}

void BoxClonerTutorial::StateUpdate() {
  TutorialSystem* tutorial = TutorialSystem::Instance();
  // Gates the whole step: the timer keeps its value while the tutorial says no.
  if (!tutorial->CanCountDown()) return;
  ::BoxCloner* cloner = BoxCloner();
  cloner->SetCloneTimer(cloner->CloneTimer() - engine::Time::deltaTime());
  if (cloner->CloneTimer() <= 0) {
    cloner->SetCloneTimer(0);
    tutorial->ShowTutorial(eTutorialStep::s3_CloneBox, false, std::nullopt);
  }
}
