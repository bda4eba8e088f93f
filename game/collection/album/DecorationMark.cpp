#include "game/collection/album/DecorationMark.h"

#include "framework/save/eFeatureTip.h"
#include "game/progress/tutorial/TutorialSystem.h"

bool DecorationMark::Additional() {
  if (!unlocked_) unlocked_ = TutorialSystem::Instance()->HadTip(eFeatureTip::CatLv4);
  if (engine::GameObject* object = tab.Get()) object->SetActive(unlocked_);
  return unlocked_;
}
