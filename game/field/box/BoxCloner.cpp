/*
 * Runs a countdown that ends by dropping a box on a random free platform, while a replaceable
 * state object decides what each frame and each tap does. Start waits for scene loading, then
 * picks the first state and joins the update list. From there the per-frame call and the two
 * pointer handlers go only to the current state, which calls back into the shared steps here, such
 * as CountDown, TapDown and TapUp. The remaining seconds are the common value: frames and taps
 * both lower them through SetCloneTimer, which keeps the timer text and the fill masks in step.
 */
#include "game/field/box/BoxCloner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/update/UpdateSystem.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxClonerStateClone.h"
#include "game/field/box/BoxClonerStateFull.h"
#include "game/field/box/BoxClonerStateIdle.h"
#include "game/field/box/BoxClonerStateSpeedUp.h"
#include "game/field/box/BoxClonerTip.h"
#include "game/field/box/BoxClonerTutorial.h"
#include "game/field/box/CustomFillAmount.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"

namespace {

using Orvane::Framework::OVLog;

constexpr engine::Vector3 kFingerOffset{14.5f, -24, 0};

}  // namespace

void BoxCloner::Awake() {
  if (!root) root = gameObject();
  // A figure already assigned is kept; only an empty reference is filled from the bundle.
  if (!SkeletonAnimationCloneBox)
    SkeletonAnimationCloneBox = LoadFigure(TransformCloneBoxFigure, BoxFigureName);
  if (!SkeletonAnimationCloneBoxEye)
    SkeletonAnimationCloneBoxEye = LoadFigure(TransformCloneBoxEyeFigure, EyeFigureName);
}

// Returns null when the holder, the figure or its animation component is missing, so callers must
// test the result. The component is looked for on the figure's own object first, then among its
// children.
engine::SkeletonAnimation* BoxCloner::LoadFigure(engine::Transform* holder, const char* name) {
  if (!holder) return nullptr;
  engine::GameObject* figure = ResourceStation::LoadTemplate(eBundle::element, name, holder);
  if (!figure) {
    OVLog::WarnFormat("BoxCloner: no figure '{0}' in the element bundle", name);
    return nullptr;
  }
  auto* animation = figure->GetComponent<engine::SkeletonAnimation>();
  return animation ? animation : figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// The timer is filled at once, so text and masks are right while the scene still loads; counting
// begins only after WaitForStart has joined the update list.
void BoxCloner::Start() {
  SetCloneTimer(MAX_TIMER());
  if (engine::GameObject* tappable = GameObjectCloneBox.Get()) {
    engine::EventTriggerListener* listener = engine::EventTriggerListener::Get(tappable);
    listener->onDown =
        engine::EventTriggerListener::VoidDelegate::Bind<&BoxCloner::OnCloneBoxDown>(this, "OnCloneBoxDown");
    listener->onUp =
        engine::EventTriggerListener::VoidDelegate::Bind<&BoxCloner::OnCloneBoxUp>(this, "OnCloneBoxUp");
  } else {
    OVLog::Warn("BoxCloner: no tappable box graphic, taps are not counted");
  }
  startSequence_ = StartSequence(WaitForStart());
}

engine::Sequence BoxCloner::WaitForStart() {
  // The field must stand before the machine may look for free platforms.
  while (SceneLoader::Initializing) co_await engine::NextFrame();
  // The first state is set before registration, so the first UpdateDo already has a state to run.
  SetNowState();
  if (!registered_) {
    UpdateSystem::Instance()->AddToList(this);
    registered_ = true;
  }
}

void BoxCloner::OnDestroy() {
  // Cancelling the start wait keeps a cloner destroyed during loading from registering itself
  // afterwards.
  startSequence_.Cancel();
  eyeBlink_.Cancel();
  if (registered_ && UpdateSystem::HasInstance()) UpdateSystem::Instance()->RemoveFormList(this);
  registered_ = false;
}

bool BoxCloner::IsActive() {
  // The root's own flag (shown or hidden), as the dispatcher asks.
  engine::GameObject* shown = root.Get();
  return shown && shown->activeSelf();
}

// Each power-up level takes one second off the full countdown: level 3 gives 10 - 3 = 7 s.
float BoxCloner::MAX_TIMER() const {
  return max_timer - static_cast<float>(PlayerDataSystem::Instance()->GetBoxTimeLevel());
}

void BoxCloner::SetCloneTimer(float value) {
  // The text rounds up, so "0" appears only when the time is really out. With a 10 s maximum and
  // 7.2 s left it reads "8" and the masks are filled to (10 - 7.2) / 10 = 0.28. A maximum of 0 or
  // less counts as completely filled, which avoids the division.
  clonetimer_ = std::max(value, 0.0f);
  if (TextTimer) TextTimer->SetText(std::to_string(static_cast<int>(std::ceil(clonetimer_))));
  const float max = MAX_TIMER();
  SetMasks(max > 0 ? (max - clonetimer_) / max : 1.0f);
}

void BoxCloner::SetMasks(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (FillAmountCloneBox) FillAmountCloneBox->Setnowvalue(clamped);
  if (FillAmountCloneBoxEye) FillAmountCloneBoxEye->Setnowvalue(clamped);
}

void BoxCloner::SetNowState() {
  TutorialSystem* tutorial = TutorialSystem::Instance();
  if (!tutorial->Finished_T1()) {
    SetState(eBoxClonerNowState::Tutorial);
  } else if (tutorial->HadTip(eFeatureTip::ClickBoxCloner)) {
    GameSystem::Instance()->ActiveButtons();
    SetState(eBoxClonerNowState::Idle);
  } else {
    SetState(eBoxClonerNowState::Tip);
    tutorial->SetFinger(true, FingerPosition(), true);
  }
}

// The new state is constructed before the old one's StateEnd runs, so a constructor that writes
// BoxClonerNowState, as the Clone state's does, has changed it by then. StateStart may call
// SetState again, so on return the current state can differ from the one asked for.
void BoxCloner::SetState(eBoxClonerNowState state) {
  std::shared_ptr<IBoxClonerState> next;
  switch (state) {
    case eBoxClonerNowState::Idle:
      next = std::make_shared<BoxClonerStateIdle>(this);
      break;
    case eBoxClonerNowState::SpeedUp:
      next = std::make_shared<BoxClonerStateSpeedUp>(this);
      break;
    case eBoxClonerNowState::Full:
      next = std::make_shared<BoxClonerStateFull>(this);
      break;
    case eBoxClonerNowState::Clone:
      next = std::make_shared<BoxClonerStateClone>(this);
      break;
    case eBoxClonerNowState::Tutorial:
      next = std::make_shared<BoxClonerTutorial>(this);
      break;
    case eBoxClonerNowState::Tip:
      next = std::make_shared<BoxClonerTip>(this);
      break;
    // An unknown value leaves the current state running.
    default:
      OVLog::WarnFormat("BoxCloner: unknown state {0} ignored", static_cast<int>(state));
      return;
  }
  stateContext_.SetState(std::move(next));
}

void BoxCloner::SetActive(bool flag) {
  if (engine::GameObject* shown = root.Get()) shown->SetActive(flag);
}

bool BoxCloner::Active() const {
  const engine::GameObject* shown = root.Get();
  return shown && shown->activeSelf();
}

void BoxCloner::SetCloneBoxLayer(int layer) {
  if (engine::GameObject* tappable = GameObjectCloneBox.Get()) tappable->SetLayer(layer);
}

engine::Vector3 BoxCloner::FingerPosition() const {
  // The offset is in canvas units, so it is taken in the parent's space (pixels on a root canvas),
  // and the screen point is then put into the play field's world.
  const engine::Transform* self = transform();
  const engine::Transform* parent = self->parent();
  const engine::Vector3 local = self->localPosition() + kFingerOffset;
  const engine::Vector3 screen = parent ? parent->TransformPoint(local) : local;
  const engine::Camera* camera = GameSystem::Instance()->MainCamera();
  if (!camera) camera = engine::Camera::main();
  // Without any camera the unconverted screen point is returned.
  if (!camera) return screen;
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

// Box and eye are tracked separately, so changing one animation leaves the other running
// undisturbed.
void BoxCloner::PlayAnimation(const std::string& boxName, const std::string& eyeName) {
  // A request for the animation already playing is ignored, so it does not restart.
  if (CloneBoxAnimateName != boxName) {
    if (engine::SkeletonAnimation* box = SkeletonAnimationCloneBox.Get()) box->Play(boxName, true);
    CloneBoxAnimateName = boxName;
  }
  if (CloneBoxEyeAnimateName != eyeName) {
    if (engine::SkeletonAnimation* eye = SkeletonAnimationCloneBoxEye.Get()) eye->Play(eyeName, true);
    CloneBoxEyeAnimateName = eyeName;
  }
}

void BoxCloner::ShowFull(bool isFull) {
  // Masks and timer text are cleared in both cases; the next SetCloneTimer fills them again.
  SetMasks(0);
  if (RectTransformTimerBack)
    RectTransformTimerBack->SetAnchoredPosition(isFull ? TIMERBACK_HIDE : TIMERBACK_SHOW);
  if (TextTimer) TextTimer->SetText("");
  if (engine::UI::Text* full = TextFull.Get()) {
    full->SetText(isFull ? LocalizationSource::Text("Platform_Full") : std::string());
    if (isFull && LocalizationFonts::IsChinese(LocalizationSource::Language()))
      LocalizationFonts::ApplyTo(*full);
  }
  // Full does not handle a release, so a box still pressed when the field filled would stay at the
  // 90 scale; the size is therefore reset here.
  if (!isFull) return;
  PlayIdleAnimation();
  if (RectTransformCloneBox) RectTransformCloneBox->transform()->SetLocalScale(FullSize);
  if (RectTransformCloneBoxEye) RectTransformCloneBoxEye->transform()->SetLocalScale(FullSize);
}

bool BoxCloner::CloneBox(bool allowRare) {
  PlatformManager* manager = PlatformManager::Instance();
  // With no free platform this returns before any random draw is made.
  const std::vector<engine::Vector2> free = manager->EmptyLoc();
  if (free.empty()) return false;
  const engine::Vector2 at =
      free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  bool rare = false;
  if (allowRare) {
    // The draw is made every time so the random sequence does not depend on the tip.
    const float roll = engine::Random::Value();
    // A roll of 0.008 gives a rare box once the CatLv4 tip was seen and a common one before that;
    // 0.02 is always common.
    rare = roll <= RareChance && TutorialSystem::Instance()->HadTip(eFeatureTip::CatLv4);
  }
  manager->CloneBox(at.x, at.y, rare ? eBoxType::Rare : eBoxType::Common);
  return true;
}

void BoxCloner::ToCounting() {
  SetState(GameSystem::Instance()->IsRun2X() ? eBoxClonerNowState::SpeedUp : eBoxClonerNowState::Idle);
}

void BoxCloner::CountDown(float rate) {
  GameSystem* game = GameSystem::Instance();
  // The three steps run in this order within one frame, even after the first one changed state.
  if (rate == 1 && game->IsRun2X()) SetState(eBoxClonerNowState::SpeedUp);
  if (rate != 1 && !game->IsRun2X()) SetState(eBoxClonerNowState::Idle);
  // At rate 2 a frame of 0.02 s takes off 0.04 s.
  SetCloneTimer(CloneTimer() - rate * engine::Time::deltaTime());
  if (CloneTimer() <= 0) {
    SetCloneTimer(0);
    // Entering Clone drops the box inside this call and may go straight on to Full; leaving Clone
    // refills the timer.
    SetState(PlatformManager::Instance()->IsFull() ? eBoxClonerNowState::Full : eBoxClonerNowState::Clone);
  }
  // Catches a field that filled up by other means while time was still left.
  CheckFull();
}

// Without the test for Full, the Full state would be ended and started again on every call.
void BoxCloner::CheckFull() {
  if (BoxClonerNowState != eBoxClonerNowState::Full && PlatformManager::Instance()->IsFull())
    SetState(eBoxClonerNowState::Full);
}

void BoxCloner::TapDown() {
  if (RectTransformCloneBox) RectTransformCloneBox->transform()->SetLocalScale(DownSize);
  MusicSystem::Instance()->PlaySound(SoundName::TapBox);
}

// With 0.4 s left a tap brings the timer to 0, not below, and the next CountDown acts on it.
void BoxCloner::TapUp() {
  if (RectTransformCloneBox) RectTransformCloneBox->transform()->SetLocalScale(UpSize);
  // A tap never drops a box by itself: the next countdown step does.
  SetCloneTimer(std::max(CloneTimer() - TapSeconds, 0.0f));
  engine::GameObject* eye = GameObjectCloneBoxEye.Get();
  // While a blink has the eye hidden, further taps leave that blink alone; cancelling it midway
  // would skip the step that shows the eye again.
  if (eye && eye->activeSelf()) {
    eyeBlink_.Cancel();
    eyeBlink_ = StartSequence(EyeBlink());
  }
  AchievementManager::Instance()->AddRecordValue(eAchievementType::ClickCloneBox);
}

engine::Sequence BoxCloner::EyeBlink() {
  // The reference is tested again after the wait, because the eye object may be destroyed in the
  // meantime.
  engine::Ref<engine::GameObject> eye(GameObjectCloneBoxEye.Get());
  if (eye) eye->SetActive(false);
  co_await engine::WaitSeconds(EyeBlinkSeconds);
  if (eye) eye->SetActive(true);
}

// Whether a tap has any effect is up to the current state; these handlers only pass it on.
void BoxCloner::OnCloneBoxDown(engine::GameObject* /*go*/) { stateContext_.StateOnDown(); }

void BoxCloner::OnCloneBoxUp(engine::GameObject* /*go*/) { stateContext_.StateOnUp(); }

void BoxCloner::UpdateDo() { stateContext_.StateUpdate(); }
