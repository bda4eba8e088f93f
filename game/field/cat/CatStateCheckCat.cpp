/*
 * Settles a drop onto another cat as soon as the state starts, by going home, swapping or merging.
 * Check picks the outcome and Merge carries it out, updating both platforms, the player's record
 * and the dragged cat's kind. Every path ends by giving the dragged cat a new state, which
 * replaces this one.
 */
#include "game/field/cat/CatStateCheckCat.h"

#include <any>
#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "engine/core/Transform.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupNewCat.h"

CatStateCheckCat::CatStateCheckCat(::Cat* cat, ::Platform* target)
    : CatStateCheckCat(cat, target, eCatNowState::CheckCat) {}

// Takes the reported state as a parameter, so a derived check can show its own value.
CatStateCheckCat::CatStateCheckCat(::Cat* cat, ::Platform* target, eCatNowState own)
    : ICatState(cat), platform(target) {
  cat->catNowState = own;
}

void CatStateCheckCat::StateStart() { Check(eCatNowState::Merging); }

void CatStateCheckCat::Check(eCatNowState nextState) {
  ::Cat* dragged = Cat();
  ::Cat* other = platform ? platform->Cat() : nullptr;
  ::Platform* home = dragged->Platform();
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  // The target must not be the cat's own platform: other would then be dragged itself and count as
  // a match.
  if (table->Next(dragged->ID) == CAT_MAX || !other || !home) {
    dragged->SetState(eCatNowState::MoveToPlace);
  } else if (other->ID == dragged->ID) {
    Merge(nextState, other, home);
  } else {
    platform->SwapCatAndCat(home);
    dragged->SetState(eCatNowState::MoveToPlace);
    other->SetState(eCatNowState::MoveToPlace);
  }
}

void CatStateCheckCat::Merge(eCatNowState nextState, ::Cat* other, ::Platform* home) {
  ::Cat* dragged = Cat();
  ::Platform* target = platform;
  // Copied because SetData overwrites the ID, while the experience below is still looked up by the
  // old kind.
  const std::string consumed = dragged->ID;
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  const std::string next = table->Next(consumed);
  PlayerDataSystem* record = PlayerDataSystem::Instance();

  // Must run before SetData, which also records the kind as owned.
  if (record->IsNewCat(next)) {
    record->AddCatHave(next);
    record->SetMaxCat(next);
    // The popup shows the consumed kind and its next.
    UIStation::Instance()->AddToLine<PopupNewCat>(consumed);
    AchievementManager::Instance()->AddRecordValue(eAchievementType::TypesOfCats);
  }

  BeforeConsume(other);
  other->MoveOutGame();
  home->SetCat(nullptr);
  home->SetPlatformSaveState(true);
  target->SetCat(dragged);
  dragged->SetPlatform(target);
  ValueSystem::Instance()->AddExp(table->Exp(consumed));
  dragged->transform()->SetLocalPosition({});
  if (engine::Transform* figure = dragged->TransformCatAnimation()) {
    engine::Transform* parent =
        dragged->TransformCatAnimateParent ? dragged->TransformCatAnimateParent : dragged->transform();
    figure->SetParent(parent, false);
    figure->SetLocalPosition({});
  }
  dragged->SetData(next);
  // Saved only now, when the cat carries its new ID.
  target->SetPlatformSaveState(true);

  dragged->SetState(nextState);
  AchievementManager::Instance()->AddRecordValue(eAchievementType::MergeTimes);
}
