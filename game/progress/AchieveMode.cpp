/*
 * Plays the station's scale animation when the popup shows and passes Opened along as its
 * delegate, where the tip mode arms the first row.
 */
#include "game/progress/AchieveMode.h"

#include "content/ui/UIStation.h"
#include "engine/ui/RectTransform.h"
#include "game/field/GameSystem.h"
#include "game/progress/AchievementElement.h"
#include "game/progress/PopupAchievement.h"
#include "game/progress/tutorial/TutorialSystem.h"

void AchieveMode::Show() {
  if (auto* group = popup_.RectTransformPopupGroup.Get()) {
    AchieveMode* self = this;
    UIStation::Instance()->ShowPopupScale(group->transform(),
                                          engine::Delegate<void()>([self] { self->Opened(); }, "Opened"));
  }
}

void AchieveMode::Hide() {
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void AchiveTipMode::Opened() {
  AchievementElement* first = popup_.Row(0);
  // The popup adds its rows one frame at a time, so the first may not exist yet; nothing is armed
  // then.
  if (!first) return;
  first->ArmOnce([] { TutorialSystem::Instance()->TouchTip(eFeatureTip::Achievement); });
}
