/*
 * Ties the editor panel to the tutorial: the next step is appointed from the slide-in callback,
 * not at the start of Show, and Hide runs Attach before it closes the panel, so leaving without an
 * edit still settles the tutorial.
 */
#include "game/collection/editor/TutorialEditor.h"

#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/progress/tutorial/TutorialSystem.h"

void TutorialEditor::Show() {
  editor->SlideIn([] { TutorialSystem::Instance()->AppointNextStep(eTutorialStep::e_1_7thPlatform); });
  PlatformEditor::UseEditorTouchMask();
}

void TutorialEditor::Hide() {
  Attach();
  editor->Hide();
}

void TutorialEditor::Attach() {
  TutorialSystem* tutorial = TutorialSystem::Instance();
  if (tutorial->CurrStep() == eTutorialStep::e_2_ClickSquare) {
    tutorial->FinishStep(eTutorialStep::e_2_ClickSquare);
  } else {
    tutorial->TouchTip(eFeatureTip::Editor);
  }
}
