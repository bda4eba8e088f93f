/*
 * Carries one cat from placement to removal: SetData gives it a kind, builds its pooled figure and
 * shows the decorations the player holds, and MoveOutGame or OnDestroy takes it off the income and
 * observer lists again. Per-frame and pointer calls go straight to stateContext_, and a state
 * moves the cat on by calling SetState here. Dragging moves only the figure; the cat's own
 * transform stays put until SetMovement slides the figure back onto it. Figure, picture and
 * platform are held as Refs that can turn null, so they are checked before use.
 */
#include "game/field/cat/Cat.h"

#include <cstdint>
#include <memory>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/ItemTable.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/update/UpdateSystem.h"
#include "game/field/GameSystem.h"
#include "game/field/cat/CatStateBackToPlaceTutorial.h"
#include "game/field/cat/CatStateCheckBox.h"
#include "game/field/cat/CatStateCheckCat.h"
#include "game/field/cat/CatStateCheckCatTutorial.h"
#include "game/field/cat/CatStateCheckPlace.h"
#include "game/field/cat/CatStateCheckPlaceTutorial.h"
#include "game/field/cat/CatStateDrag.h"
#include "game/field/cat/CatStateDragTutorial.h"
#include "game/field/cat/CatStateIdle.h"
#include "game/field/cat/CatStateIdleTutorial.h"
#include "game/field/cat/CatStateMerging.h"
#include "game/field/cat/CatStateMergingTutorial.h"
#include "game/field/cat/CatStateMoveToPlace.h"
#include "game/field/cat/CatStatic.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/field/income/ParticleWithPool.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"

namespace {

using Orvane::Framework::OVLog;

constexpr float kMergeEffectSeconds = 3;
// Index k here belongs to the table's Decoration1..3 in the same order: children marked "i_1"
// follow the first decoration item, and so on.
constexpr const char* kDecorationMarks[3] = {"i_1", "i_2", "i_3"};

// Decimal rates (0.005, 0.01, 0.03) are not exact in binary, so 1.45 x 20 would come out a hair
// below 29 and be cut to 28; the nudge keeps such whole results whole.
constexpr double kTruncateNudge = 1e-6;

std::int64_t Truncate(double value) {
  return static_cast<std::int64_t>(value >= 0 ? value + kTruncateNudge : value - kTruncateNudge);
}

// Searches below node, not node itself, and goes on beneath a match. The mark may stand anywhere
// in the name. Results are appended, so the caller clears the list first.
void CollectNamed(engine::Transform* node, const char* mark,
                  std::vector<engine::Ref<engine::GameObject>>& out) {
  for (engine::Transform* child : node->children()) {
    if (child->gameObject()->Name().find(mark) != std::string::npos) out.emplace_back(child->gameObject());
    CollectNamed(child, mark, out);
  }
}

void SetLayerRecursive(engine::Transform* node, int layer) {
  node->gameObject()->SetLayer(layer);
  for (engine::Transform* child : node->children()) SetLayerRecursive(child, layer);
}

// Handles both Renderer and SortingGroup at every level, since a figure's parts may be sorted by
// either; other components are passed over.
void SetSortingRecursive(engine::Transform* node, const std::string& layerName) {
  for (const auto& component : node->gameObject()->components()) {
    if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get()))
      renderer->SetSortingLayerName(layerName);
    else if (auto* group = dynamic_cast<engine::SortingGroup*>(component.get()))
      group->SetSortingLayerName(layerName);
  }
  for (engine::Transform* child : node->children()) SetSortingRecursive(child, layerName);
}

// Holds the effect through a Ref, because it may be destroyed during the three-second wait; the
// despawn is then skipped.
engine::Sequence ReturnEffectLater(engine::GameObject* effect) {
  engine::Ref<engine::GameObject> alive(effect);
  co_await engine::WaitSeconds(kMergeEffectSeconds);
  if (engine::GameObject* still = alive.Get()) ResourceStation::Pool().Despawn(still);
}

}  // namespace

// The flag pairs this registration with the removal in OnDestroy. A pooled cat stays registered
// between uses and is held back by IsActive instead.
void Cat::Awake() {
  if (!root) root = gameObject();
  if (!registeredUpdate_) {
    UpdateSystem::Instance()->AddToList(this);
    registeredUpdate_ = true;
  }
}

// Enters the state named by the public field, so a value set before Start picks the first state.
// The three states that need a target platform fall through to the default there and enter
// nothing.
void Cat::Start() {
  SetState(catNowState);
  ChangeShow(GameSystem::Instance()->IsRun2X());
}

// The HasInstance test keeps teardown from asking for an update system that is already gone;
// UnregisterObservers does the same for GameSystem.
void Cat::OnDestroy() {
  moveSequence_.Cancel();
  CatEarnMoney::RemoveCat(this);
  UnregisterObservers();
  if (registeredUpdate_ && UpdateSystem::HasInstance()) UpdateSystem::Instance()->RemoveFormList(this);
  registeredUpdate_ = false;
}

bool Cat::IsActive() {
  // The root's own flag, as the dispatcher asks; a pooled cat is switched off itself.
  engine::GameObject* object = root ? root.Get() : gameObject();
  return object && object->activeSelf();
}

// Sets only the cat's side of the link. The platform's side is set by Platform::SetCat, so a move
// has to do both, as the merge does.
void Cat::SetPlatform(::Platform* platform) { platform_ = platform; }

// The order matters: ID feeds the table lookups, the figure must exist before its decorations can
// be collected and its animation played, and PlayShow comes last because it switches the finished
// figure off until the picture has grown. Calling it again on a live cat is normal: the old figure
// is released and the observers are not registered twice.
void Cat::SetData(const std::string& id) {
  CatEarnMoney::AddCat(this);
  ID = id;
  PlayerDataSystem::Instance()->AddCatHave(id);
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  BuildFigure(table->Asset(id));
  if (CatStatic) {
    CatStatic->SetSprite(id);
    CatStatic->HideAll();
  }
  CollectDecorations();
  RefreshDecorations();
  ChangeShow(GameSystem::Instance()->IsRun2X());
  RegisterObservers();
  GameSystem::Instance()->RefreshMoneyPerSec();
  PlayShow();
}

void Cat::BuildFigure(const std::string& asset) {
  ReleaseFigure();
  engine::Transform* parent = TransformCatAnimateParent ? TransformCatAnimateParent : transform();
  engine::GameObject* figure =
      asset.empty() ? nullptr : ResourceStation::PoolSpawn(eBundle::cat1, asset, parent);
  // The cat goes on without a figure: the methods that use one test for null, and SetMovement then
  // enters the next state at once.
  if (!figure) {
    OVLog::Warn(OVLog::Format("Cat {0}: no figure '{1}' in the cat1 bundle", ID, asset));
    return;
  }
  figure->transform()->SetLocalPosition({});
  catAnimation_ = figure->GetComponent<engine::SkeletonAnimation>();
  if (!catAnimation_) catAnimation_ = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
  figure_ = figure;
}

// The members are cleared before the figure is given back, so nothing here still points at an
// object the pool may hand to another cat. Figures the pool does not own are destroyed.
void Cat::ReleaseFigure() {
  for (auto& list : decorations_) list.clear();
  engine::GameObject* figure = figure_.Get();
  figure_.Reset();
  catAnimation_.Reset();
  if (!figure) return;
  if (ResourceStation::Pool().Owns(figure))
    ResourceStation::Pool().Despawn(figure);
  else
    engine::GameObject::Destroy(figure);
}

engine::Transform* Cat::TransformCatAnimation() const {
  engine::GameObject* figure = figure_.Get();
  return figure ? figure->transform() : nullptr;
}

void Cat::CollectDecorations() {
  for (auto& list : decorations_) list.clear();
  engine::Transform* figure = TransformCatAnimation();
  if (!figure) return;
  for (int k = 0; k < 3; ++k) CollectNamed(figure, kDecorationMarks[k], decorations_[k]);
}

// An empty table entry means the kind has no item in that slot, so the slot's children are hidden
// without asking the player's record.
void Cat::RefreshDecorations() {
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  const std::string items[3] = {table->Decoration1(ID), table->Decoration2(ID), table->Decoration3(ID)};
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  for (int k = 0; k < 3; ++k) {
    const bool held = !items[k].empty() && record->HaveItem(items[k]);
    for (const auto& child : decorations_[k])
      if (engine::GameObject* object = child.Get()) object->SetActive(held);
  }
}

void Cat::SetEarnTime(float /*earnTime*/) {
  // A random start spreads the payouts of cats placed together, and a restored cat does not
  // resume its saved timer.
  const float span = GameSystem::Instance()->IsRun2X() ? EARN_TARGET_TIME_SPEED_UP : EARN_TARGET_TIME;
  // EarnStep counts from this negative start up to the target, so the first payout comes 4 to 8
  // seconds after placing, or 2 to 4 with speed-up: a start of -3 needs 7 seconds to reach 4.
  EarnTimer = engine::Random::Range(-span, 0.0f);
}

// Builds a fresh state object for each change. A value that needs a target platform, or an unknown
// one, returns early and leaves the current state running.
void Cat::SetState(eCatNowState state) {
  std::shared_ptr<ICatState> next;
  switch (state) {
    case eCatNowState::Idle:
      next = std::make_shared<CatStateIdle>(this);
      break;
    case eCatNowState::Drag:
      next = std::make_shared<CatStateDrag>(this);
      break;
    case eCatNowState::CheckPlace:
      next = std::make_shared<CatStateCheckPlace>(this);
      break;
    case eCatNowState::MoveToPlace:
      next = std::make_shared<CatStateMoveToPlace>(this);
      break;
    case eCatNowState::Merging:
      next = std::make_shared<CatStateMerging>(this);
      break;
    case eCatNowState::IdleTutorial:
      next = std::make_shared<CatStateIdleTutorial>(this);
      break;
    case eCatNowState::DragTutorial:
      next = std::make_shared<CatStateDragTutorial>(this);
      break;
    case eCatNowState::CheckPlaceTutorial:
      next = std::make_shared<CatStateCheckPlaceTutorial>(this);
      break;
    case eCatNowState::BackToPlaceTutorial:
      next = std::make_shared<CatStateBackToPlaceTutorial>(this);
      break;
    case eCatNowState::MergingTutorial:
      next = std::make_shared<CatStateMergingTutorial>(this);
      break;
    default:
      return;
  }
  // This is often reached from inside the running state's own StateStart, and the change ends that
  // state. Such a caller must keep whatever it still needs in locals.
  stateContext_.SetState(std::move(next));
}

void Cat::SetState(eCatNowState state, ::Platform* platform) {
  std::shared_ptr<ICatState> next;
  switch (state) {
    case eCatNowState::CheckBox:
      next = std::make_shared<CatStateCheckBox>(this, platform);
      break;
    case eCatNowState::CheckCat:
      next = std::make_shared<CatStateCheckCat>(this, platform);
      break;
    case eCatNowState::CheckCatTutorial:
      next = std::make_shared<CatStateCheckCatTutorial>(this, platform);
      break;
    default:
      return;
  }
  stateContext_.SetState(std::move(next));
}

void Cat::SetLayer(int layer) { SetLayerRecursive(transform(), layer); }

void Cat::SetFigureSortingLayer(const std::string& layerName) {
  if (engine::Transform* figure = TransformCatAnimation()) SetSortingRecursive(figure, layerName);
}

// Does by hand what OnDestroy would do, because a pooled cat is only switched off. The figure
// stays attached until the next SetData releases it. Only the cat's link to its platform is cut;
// the caller must clear or replace the platform's link to the cat.
void Cat::MoveOutGame() {
  moveSequence_.Cancel();
  CatEarnMoney::RemoveCat(this);
  if (engine::SkeletonAnimation* animation = catAnimation_.Get()) animation->Stop();
  UnregisterObservers();
  platform_.Reset();
  if (ResourceStation::Pool().Owns(gameObject()))
    ResourceStation::Pool().Despawn(gameObject());
  else
    engine::GameObject::Destroy(gameObject());
}

void Cat::RegisterObservers() {
  if (observing_) return;
  GameSystem* game = GameSystem::Instance();
  game->RegisterSpeedUp(this);
  game->RegisterDecoration(this);
  observing_ = true;
}

void Cat::UnregisterObservers() {
  if (!observing_) return;
  // Cleared before the early return, so the cat counts as unregistered even when GameSystem no
  // longer exists.
  observing_ = false;
  if (!GameSystem::HasInstance()) return;
  GameSystem* game = GameSystem::Instance();
  game->UnRegisterSpeedUp(this);
  game->UnRegisterDecoration(this);
}

// The decoration rates are added together, not compounded. With a base profit of 100 and one rank
// 1 item at level 10, the bonus is 0.01 x 10 = 0.1 and the payout 110, or 550 while the 5X profit
// runs. The untruncated value is left in TempProfit for MoneyAdd.
std::int64_t Cat::MathEarn() {
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const std::string decorations[3] = {cats->Decoration1(ID), cats->Decoration2(ID), cats->Decoration3(ID)};
  double bonus = 0;
  for (const std::string& itemId : decorations) {
    if (itemId.empty()) continue;
    double percent = 0;
    switch (items->Rank(itemId)) {
      case 0:
        percent = 0.005;
        break;
      case 1:
        percent = 0.01;
        break;
      case 2:
        percent = 0.03;
        break;
      default:
        percent = 0;
        break;
    }
    bonus += percent * record->CheckStateLevel(itemId);
  }
  double profit = (1 + bonus) * static_cast<double>(cats->Profit(ID));
  if (GameSystem::Instance()->IsRunProfit5X()) profit *= 5;
  TempProfit = profit;
  return Truncate(profit);
}

void Cat::EarnStep(float deltaTime) {
  EarnTimer += deltaTime;
  const bool speedUp = GameSystem::Instance()->IsRun2X();
  const float target = speedUp ? EARN_TARGET_TIME_SPEED_UP : EARN_TARGET_TIME;
  if (EarnTimer < target) return;
  MoneyAdd();
  // Any excess is dropped: a long frame does not make the next payout come sooner.
  EarnTimer = 0;
}

// MathEarn has to run before the number is spawned, since it refreshes TempProfit; both go through
// Truncate, so the number shown equals the money added.
void Cat::MoneyAdd() {
  MusicSystem::Instance()->PlaySound(SoundName::AddMoney);
  ValueSystem* value = ValueSystem::Instance();
  const std::int64_t earn = MathEarn();
  value->AddMoney(earn);
  const engine::Vector3 at = transform()->position();
  MoneyEarnGroup::Spawn(at.x, at.y, at.z, Truncate(TempProfit), 0);
}

void Cat::ChangeShow(bool isSpeedUp) {
  engine::SkeletonAnimation* animation = catAnimation_.Get();
  if (isSpeedUp) {
    if (animation) animation->Play(AnimateSpeedup, true);
    // A timer already past the shorter target, such as 3 against 2, would pay out on the next
    // step, and all such cats would do so together. Drawing a new random start keeps them spread.
    if (EarnTimer >= EARN_TARGET_TIME_SPEED_UP) SetEarnTime(0);
  } else if (animation) {
    animation->Play(AnimateIdle, true);
  }
}

// Called for any item, so a cat whose kind does not use it does nothing.
void Cat::CheckDecoration(const std::string& itemId) {
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  if (itemId == table->Decoration1(ID) || itemId == table->Decoration2(ID) ||
      itemId == table->Decoration3(ID))
    RefreshDecorations();
}

void Cat::DragMove(engine::EventSystems::PointerEventData& pointer) {
  engine::Transform* figure = TransformCatAnimation();
  if (!figure) return;
  const engine::Camera* camera = GameSystem::Instance()->MainCamera();
  if (!camera) camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = pointer.position();
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Forces the point onto the z = 0 plane, whatever depth the camera conversion gives.
  world.z = 0;
  figure->SetPosition(world + engine::Vector3{0, DragFixY, 0});
}

// Undoes the offset of DragMove to get back to the finger: a finger at y = 3 puts the figure at
// -2.5, and -2.5 + 5.5 gives 3 again.
engine::Vector3 Cat::DropPoint() const {
  const engine::Transform* figure = TransformCatAnimation();
  const engine::Vector3 at = figure ? figure->position() : transform()->position();
  return at - engine::Vector3{0, DragFixY, 0};
}

engine::Vector3 Cat::FingerPosition() const { return transform()->position() + engine::Vector3{2, 1.95f, 0}; }

// The figure's world position is read before the cat's transform is reset and written back
// afterwards. Without that the figure would jump along with its parent, and there would be no
// visible slide from the drop point. Cancelling an earlier slide also drops the state change
// waiting at its end.
void Cat::SetMovement(eCatNowState nextState) {
  moveSequence_.Cancel();
  engine::Transform* figure = TransformCatAnimation();
  const engine::Vector3 figureWorld = figure ? figure->position() : engine::Vector3{};
  transform()->SetLocalPosition({});
  if (!figure) {
    SetState(nextState);
    return;
  }
  engine::Transform* parent = TransformCatAnimateParent ? TransformCatAnimateParent : transform();
  figure->SetParent(parent, true);
  figure->SetPosition(figureWorld);
  moveSequence_ = StartSequence(MoveSequence(nextState));
}

engine::Sequence Cat::MoveSequence(eCatNowState nextState) {
  engine::Transform* figure = TransformCatAnimation();
  if (figure) co_await engine::Tweens::LocalMove(figure, {}, MoveDuration).SetEase(engine::Ease::Linear);
  // The figure is looked up again because it may have been released during the slide; setting zero
  // removes any remainder the tween left.
  if (engine::Transform* still = TransformCatAnimation()) still->SetLocalPosition({});
  SetState(nextState);
}

// Without a picture the figure simply stays visible. Otherwise the picture grows from zero to the
// kind's scale and the two change over at the end; the callback holds Refs because either object
// may be gone by then.
void Cat::PlayShow() {
  engine::GameObject* figure = figure_.Get();
  ::CatStatic* picture = CatStatic.Get();
  if (!picture) return;
  if (figure) figure->SetActive(false);
  picture->ShowFullAlpha();
  const float scale = ::CatStatic::ShowScale(ID);
  engine::Transform* pictureTransform = picture->transform();
  pictureTransform->SetLocalScale({0, 0, 1});
  engine::Ref<engine::GameObject> figureRef(figure);
  engine::Ref<::CatStatic> pictureRef(picture);
  engine::Tweens::Scale(pictureTransform, engine::Vector3{scale, scale, 1}, ShowDuration)
      .SetEase(AnimationCurveShow)
      .OnComplete(engine::Delegate<void()>([figureRef, pictureRef] {
        if (engine::GameObject* shown = figureRef.Get()) shown->SetActive(true);
        if (::CatStatic* hidden = pictureRef.Get()) hidden->HideAll();
      }));
}

void Cat::PlayMergeEffect() {
  MusicSystem::Instance()->PlaySound(SoundName::Fuse);
  // Spawned without a parent, so the effect stays where it is when the cat moves on.
  engine::GameObject* effect = ResourceStation::PoolSpawn(eBundle::particle, "ParticleFuseStar", nullptr);
  if (!effect) return;
  // DragFixY + 2.5 is -3, and subtracting it places the effect 3 units above the cat's position.
  effect->transform()->SetPosition(transform()->position() - engine::Vector3{0, DragFixY + 2.5f, 0});
  if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) {
    particles->Play();
    // The shipped effect returns itself once its burst has faded; one without that part goes back later.
    if (!effect->GetComponent<ParticleWithPool>()) particles->StartSequence(ReturnEffectLater(effect));
  }
}

void Cat::PlayDragSound() {
  constexpr SoundName sounds[] = {SoundName::CatDrag1, SoundName::CatDrag2, SoundName::CatDrag3,
                                  SoundName::CatDrag4, SoundName::CatDrag5, SoundName::CatDrag6};
  // The 6 is the length of the array above, so the two must change together.
  MusicSystem::Instance()->PlaySound(sounds[engine::Random::Range(0, 6)]);
}

// The income timer is not advanced here; a cat earns only while something calls EarnStep.
void Cat::UpdateDo() { stateContext_.StateUpdate(); }

void Cat::OnPointerDown(engine::EventSystems::PointerEventData& /*eventData*/) {
  stateContext_.StatePointerDown();
}

void Cat::OnBeginDrag(engine::EventSystems::PointerEventData& /*eventData*/) {
  stateContext_.StateBeginDrag();
}

// The only pointer hook that passes its event on, since DragMove needs the finger's position.
void Cat::OnDrag(engine::EventSystems::PointerEventData& eventData) { stateContext_.StateDrag(eventData); }

void Cat::OnEndDrag(engine::EventSystems::PointerEventData& /*eventData*/) { stateContext_.StateEndDrag(); }

void Cat::OnPointerUp(engine::EventSystems::PointerEventData& /*eventData*/) {
  stateContext_.StatePointerUp();
}
