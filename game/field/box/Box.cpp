/*
 * Carries one box from its appearance on a platform to its opening. SetData picks the figure for
 * the box type and starts the drop animation, the state objects receive frame and pointer events,
 * and OpenBox turns the box into a cat or gems on its platform. The drop and slide sequences both
 * write the same transform, so starting either one cancels both first. SetPlatform has to come
 * before OpenBox, and Finish ends the box by clearing that platform and handing the object back to
 * the pool or destroying it.
 */
#include "game/field/box/Box.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/SlotGiftTable.h"
#include "content/tables/SlotRareTable.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/update/UpdateSystem.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxStateIdle.h"
#include "game/field/box/BoxStateMoveToPlace.h"
#include "game/field/platform/Platform.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

using Orvane::Framework::OVLog;

constexpr const char* kFreeGemItem = "101";

// The figure name of a box type: "Box" and the type's name without "Tutorial" (tutorial boxes share
// the figures of their plain types).
std::string FigureName(eBoxType type) {
  switch (type) {
    case eBoxType::Common:
    case eBoxType::CommonTutorial:
      return "BoxCommon";
    case eBoxType::Rare:
    case eBoxType::RareTutorial:
      return "BoxRare";
    case eBoxType::Gift:
      return "BoxGift";
    case eBoxType::None:
      break;
  }
  // An empty name makes SetData skip loading and go on without a figure.
  return "";
}

void SetLayerRecursive(engine::Transform* node, int layer) {
  node->gameObject()->SetLayer(layer);
  for (engine::Transform* child : node->children()) SetLayerRecursive(child, layer);
}

// Looks the level up in the current stage's cats; an empty result means the table has none, and
// callers must test for it before placing a cat.
std::string CatOfLevel(int level) {
  const std::optional<std::string> id =
      ResourceStation::LoadJson<CatTable>()->LevelToID(GameSystem::NowStage(), level);
  return id ? *id : std::string();
}

}  // namespace

// Callers give the prize before calling this, so without a popup handler the player still has it;
// only the reward's afterAdsRecall goes unused.
void Box::ShowGiftPopup(const GiftReward& reward) {
  if (giftPopupShow_) {
    giftPopupShow_(reward);
    return;
  }
  // The gift popup is not part of the game yet: the prize itself was placed already.
  OVLog::InfoFormat("Box: gift popup for box {0}: {1} {2} x{3}", static_cast<int>(reward.boxType),
                    std::string(ToName(reward.bundle)), reward.id, reward.parameter);
}

void Box::Awake() {
  // Guards against a second registration, which OnDestroy would not undo twice.
  if (registered_) return;
  UpdateSystem::Instance()->AddToList(this);
  GameSystem::Instance()->RegisterSpeedUp(this);
  registered_ = true;
}

void Box::OnDestroy() {
  dropSequence_.Cancel();
  moveSequence_.Cancel();
  if (!registered_) return;
  registered_ = false;
  // At shutdown either singleton may be gone before the box, so each is checked before it is used.
  if (UpdateSystem::HasInstance()) UpdateSystem::Instance()->RemoveFormList(this);
  if (GameSystem::HasInstance()) GameSystem::Instance()->UnRegisterSpeedUp(this);
}

bool Box::IsActive() { return gameObject()->activeInHierarchy(); }

void Box::SetPlatform(::Platform* platform) { platform_ = platform; }

// Can be called again on a used box: the old figure goes first, so two never overlap, the state
// returns to Idle and the drop starts afresh.
void Box::SetData(eBoxType boxType) {
  BoxType = boxType;
  ReleaseFigure();
  const std::string name = FigureName(boxType);
  engine::Transform* parent = TransformBoxAnimateParent ? TransformBoxAnimateParent : transform();
  engine::GameObject* figure =
      name.empty() ? nullptr : ResourceStation::LoadTemplate(eBundle::box, name, parent);
  if (figure) {
    figure->transform()->SetLocalPosition({});
    figure->transform()->SetLocalScale({FigureScale, FigureScale, 1});
    figure_ = figure;
    boxAnimation_ = figure->GetComponent<engine::SkeletonAnimation>();
    // The skeleton may sit on a child of the figure instead of its root.
    if (!boxAnimation_) boxAnimation_ = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
  } else {
    OVLog::WarnFormat("Box: no figure '{0}' for box type {1}", name, static_cast<int>(boxType));
  }
  SetState(eBoxNowState::Idle);
  dropSequence_.Cancel();
  moveSequence_.Cancel();
  dropSequence_ = StartSequence(DropSequence());
}

void Box::ReleaseFigure() {
  boxAnimation_.Reset();
  if (engine::GameObject* figure = figure_.Get()) engine::GameObject::Destroy(figure);
  figure_.Reset();
}

// Falls from 0.75 above the resting place to 0.2 below it, squashes to 1.1 x 0.8, then springs
// back to local zero and full size. The waits add up to 0.275 s.
engine::Sequence Box::DropSequence() {
  engine::Transform* box = transform();
  box->SetLocalScale({1, 1, 1});
  box->SetLocalPosition({0, 0.75f, 0});
  engine::Tweens::LocalMove(box, {0, -0.2f, 0}, 0.05f);
  // Waits 0.025 s longer than the fall takes, so the sound and the squash start after the box has
  // landed.
  co_await engine::WaitSeconds(0.05f + 0.025f);
  MusicSystem::Instance()->PlaySound(SoundName::BoxDrop);
  engine::Tweens::Scale(box, engine::Vector3{1.1f, 0.8f, 1}, 0.1f).SetEase(engine::Ease::Linear);
  co_await engine::WaitSeconds(0.1f);
  engine::Tweens::LocalMove(box, {}, 0.1f).SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(box, engine::Vector3{1, 1, 1}, 0.1f).SetEase(engine::Ease::Linear);
  co_await engine::WaitSeconds(0.1f);
  if (engine::SkeletonAnimation* animation = boxAnimation_.Get()) animation->Play("Idle", true);
  // Observers are told only when the boost starts or ends, so a box that drops while it is running
  // has to read the current state itself.
  ChangeShow(GameSystem::Instance()->IsRun2X());
}

void Box::SetState(eBoxNowState state) {
  std::shared_ptr<IBoxState> next;
  switch (state) {
    case eBoxNowState::Idle:
      next = std::make_shared<BoxStateIdle>(this);
      break;
    case eBoxNowState::MoveToPlace:
      next = std::make_shared<BoxStateMoveToPlace>(this);
      break;
    // Other values leave the current state in place.
    default:
      return;
  }
  stateContext_.SetState(std::move(next));
}

void Box::SetLayer(int layer) { SetLayerRecursive(transform(), layer); }

engine::Vector3 Box::FingerPosition() const {
  return transform()->position() + engine::Vector3{2.7f, 2.2f, 0};
}

void Box::ChangeShow(bool isSpeedUp) {
  if (engine::SkeletonAnimation* animation = boxAnimation_.Get())
    animation->SetTimeScale(isSpeedUp ? 2.0f : 1.0f);
}

void Box::MoveToPlace() {
  dropSequence_.Cancel();
  moveSequence_.Cancel();
  moveSequence_ = StartSequence(MoveSequence());
}

// Slides to the parent's origin in a fixed time whatever the distance, so the box must already
// hang under its target platform.
engine::Sequence Box::MoveSequence() {
  // The drop animation may have been cut short: the box lies flat again while it slides.
  transform()->SetLocalScale({1, 1, 1});
  co_await engine::Tweens::LocalMove(transform(), {}, MoveDuration).SetEase(engine::Ease::Linear);
  // Sets the exact resting place, leaving no rounding from the tween, before the box returns to
  // Idle.
  transform()->SetLocalPosition({});
  SetState(eBoxNowState::Idle);
}

void Box::OpenBox() {
  ::Platform* platform = platform_.Get();
  // Finish clears the platform, so opening the same box a second time also ends here, without a
  // second prize.
  if (!platform) {
    OVLog::Warn("Box: opened without a platform, ignored");
    return;
  }
  MusicSystem::Instance()->PlaySound(SoundName::OpenBox);
  // The platform lets go of the box before a cat is put on it.
  platform->SetBox(nullptr);
  switch (BoxType) {
    case eBoxType::CommonTutorial: {
      SetLayer(LayerBox);
      const std::optional<std::string> first = ResourceStation::LoadJson<CatTable>()->Stage1stCat(1);
      if (first) {
        platform->CloneCatTutorial(*first, 0, true);
      } else {
        OVLog::Warn("Box: the cat table has no first cat of stage 1");
        platform->SetPlatformSaveState(true);
      }
      TutorialSystem* tutorial = TutorialSystem::Instance();
      // This one box type serves both tutorial steps, so both are reported on each opening.
      tutorial->FinishStep(eTutorialStep::s2_OpenBox1st);
      tutorial->FinishStep(eTutorialStep::s4_OpenBox2nd);
      break;
    }
    case eBoxType::Rare: {
      const sSlotData slot = ResourceStation::LoadJson<SlotRareTable>()->GetGachaResultData();
      DoTask(slot.TaskID, slot.Parameter, BASE_PLUS_LEVEL_RARE);
      break;
    }
    case eBoxType::Gift: {
      const sSlotData slot = ResourceStation::LoadJson<SlotGiftTable>()->GetGachaResultData();
      DoTask(slot.TaskID, slot.Parameter, BASE_PLUS_LEVEL_SPEC);
      break;
    }
    // RareTutorial lands here too: it wears the rare figure, but its cat comes from the box level
    // and not from a draw.
    default:
      PlaceCat(CatOfLevel(PlayerDataSystem::Instance()->GetBoxLevelLevel() + BASE_LEVEL));
      break;
  }
  // Has to come last, because DoTask and PlaceCat still read the platform that Finish clears.
  Finish();
}

// Takes the better of the box-level result and maxLv - parameter, then applies the cap, which
// always wins. With a box-level sum of 6, maxLv 12 and parameter 4, a cap of 12 gives max(6, 8) =
// 8; with parameter 0 and a cap of 11, max(6, 12) = 12 is cut to 11.
int Box::AwardLevel(int basePlus, int boxLv, int maxLv, int parameter, int cap) {
  return std::min(std::max(basePlus + boxLv + BASE_LEVEL, maxLv - parameter), cap);
}

// Tasks 0, 1 and 3 place a cat, task 2 adds gems. A task that yields nothing returns before the
// popup, and OpenBox still uses up the box.
void Box::DoTask(int taskId, int parameter, int basePlus) {
  ::Platform* platform = platform_.Get();
  if (!platform) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const int maxLv = record->GetMaxCatLv();
  const int boxLv = record->GetBoxLevelLevel();
  // The callback may run after Finish has given the box away, so it holds its own reference to the
  // platform and never touches the box.
  engine::Ref<::Platform> placed(platform);
  const auto changePlacedCat = [placed](const std::string& id) {
    if (::Platform* still = placed.Get()) still->ChangeCat(id);
  };
  GiftReward reward;
  reward.boxType = BoxType;
  reward.parameter = parameter;
  switch (taskId) {
    case 0:
    case 1:
    case 3: {
      // Task 1 stays one level below the player's best cat: with maxLv 10 it gives at most 9,
      // while tasks 0 and 3 can reach 10.
      const int cap = taskId == 1 ? maxLv - 1 : maxLv;
      const std::string id = CatOfLevel(AwardLevel(basePlus, boxLv, maxLv, parameter, cap));
      if (id.empty()) {
        OVLog::WarnFormat("Box: reward task {0} found no cat of its level", taskId);
        platform->SetPlatformSaveState(true);
        return;
      }
      if (taskId == 0)
        platform->CloneCatTutorial(id, 0, true);
      else
        platform->CloneCat(id, 0, true);
      reward.bundle = eBundle::catsprite;
      reward.id = id;
      reward.afterAdsRecall = changePlacedCat;
      break;
    }
    case 2: {
      ValueSystem* value = ValueSystem::Instance();
      value->AddFreeGem(parameter);
      OVLog::Info("Get Diamond " + std::to_string(parameter));
      platform->SetPlatformSaveState(true);
      reward.bundle = eBundle::itemsprite;
      reward.id = kFreeGemItem;
      // The gems were already added once above, so each call adds the same amount again: a
      // parameter of 5 makes 10 after one call.
      reward.afterAdsRecall = [parameter](const std::string& /*id*/) {
        ValueSystem* again = ValueSystem::Instance();
        again->AddFreeGem(parameter);
      };
      break;
    }
    default:
      OVLog::WarnFormat("Box: reward task {0} has no meaning, nothing given", taskId);
      platform->SetPlatformSaveState(true);
      return;
  }
  ShowGiftPopup(reward);
}

void Box::PlaceCat(const std::string& catId) {
  ::Platform* platform = platform_.Get();
  if (!platform) return;
  if (!catId.empty()) {
    platform->CloneCat(catId, 0, true);
  } else {
    OVLog::Warn("Box: no cat kind for the box level, the platform stays empty");
    platform->SetPlatformSaveState(true);
  }
}

void Box::Finish() {
  platform_.Reset();
  // A running sequence must not go on moving an object that is back in the pool.
  dropSequence_.Cancel();
  moveSequence_.Cancel();
  // Only objects the pool owns may return to it; a box created any other way is destroyed.
  if (ResourceStation::Pool().Owns(gameObject()))
    ResourceStation::Pool().Despawn(gameObject());
  else
    engine::GameObject::Destroy(gameObject());
  // Counts each opening that reached a platform, even one that gave nothing, and uses no member of
  // the box, which has already been handed back.
  AchievementManager::Instance()->AddRecordValue(eAchievementType::OpenBoxTimes);
}

void Box::UpdateDo() { stateContext_.StateUpdate(); }

void Box::OnPointerDown(engine::EventSystems::PointerEventData& /*eventData*/) {
  stateContext_.StatePointerDown();
}

void Box::OnPointerUp(engine::EventSystems::PointerEventData& /*eventData*/) {
  stateContext_.StatePointerUp();
}
