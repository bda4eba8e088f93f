/*
 * Drives the tutorial from two pieces of state, the current step and the set of tips. A step
 * report enters through FinishStep, which saves the next step and performs it; performing may drop
 * a box, ask a hook for a finger position or touch tips, and may itself report a step finished, so
 * one call can run through several steps. Finger shows go through SetFinger, while the drag loop
 * moves the finger on its own and watches the step to know when to stop. Initialize overwrites
 * both step and tips, so it has to run before either is used.
 */
#include "game/progress/tutorial/TutorialSystem.h"

#include <cmath>
#include <utility>

#include "content/resources/ResourceStation.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/progress/tutorial/TutorialNames.h"
#include "game/progress/tutorial/TutorialRunner.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

namespace {

// Moves from toward to by at most maxDistance, landing exactly on to.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxDistance) {
  const engine::Vector3 delta = to - from;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  // Returning the target itself, not a computed point, lets FingerMoveLoop detect arrival with ==.
  // From x 0 to x 1 with steps of 0.4 the points are 0.4, 0.8 and then exactly 1. The zero test
  // keeps the division below from dividing by zero.
  if (distance <= maxDistance || distance == 0) return to;
  return from + delta * (maxDistance / distance);
}

// Relies on eTutorialStep numbering the steps in play order without gaps. It has no upper bound,
// so FinishStep stops at Finished_T2 before calling it.
eTutorialStep NextOf(eTutorialStep step) { return static_cast<eTutorialStep>(static_cast<int>(step) + 1); }

// A finger pointing at an interface button is drawn over the popups; one pointing at the field, under them.
void DrawOverInterface(engine::Transform* part, bool over) {
  if (auto* renderer = part->gameObject()->GetComponent<engine::Renderer>())
    renderer->SetDrawsOverInterface(over);
  for (engine::Transform* child : part->children()) DrawOverInterface(child, over);
}

}  // namespace

// ------------------------------------------------------------------ state

void TutorialSystem::Initialize(PlayerData& playerData) {
  tiroStep = playerData.TiroStep;
  featureTip = playerData.FeatureTip;
  OVLog::DebugFormat("TiroStep = {0}", TutorialNames::StepName(tiroStep));
  OVLog::DebugFormat("FeatureTip = {0}", TutorialNames::TipName(featureTip));
}

// Only records the step; nothing is performed until PerformCurrStep runs.
void TutorialSystem::SetCurrStep(eTutorialStep step) {
  tiroStep = step;
  PlayerDataSystem::Instance()->SetStep(step);
}

bool TutorialSystem::HadTip(eFeatureTip tip) const { return (featureTip & tip) == tip; }

// The whole set is saved, but only the value passed in is acted on. ActOnTip compares that value
// as a whole, so two tips joined in one call are both saved yet match no case. Touching them one
// by one, as PerformCurrStep does for Finished_T1 and CatLv2, keeps the actions of each.
void TutorialSystem::TouchTip(eFeatureTip tip) {
  featureTip |= tip;
  PlayerDataSystem::Instance()->SetTip(featureTip);
  OVLog::DebugFormat("TouchTip({0}) : {1}", TutorialNames::TipName(tip), TutorialNames::TipName(featureTip));
  ActOnTip(tip);
}

void TutorialSystem::ActOnTip(eFeatureTip tip) {
  switch (tip) {
    case eFeatureTip::Finished_T1:
      AnalyticsSystem::FinishStep(static_cast<int>(eFeatureTip::Finished_T1));
      break;
    case eFeatureTip::Editor:
      seams_.SetEditorNormalMode();
      AnalyticsSystem::FinishStep(static_cast<int>(eFeatureTip::Editor));
      seams_.SetAllNormalLayer();
      SetFinger(false, std::nullopt, true);
      break;
    case eFeatureTip::ClickBoxCloner:
    case eFeatureTip::Gacha:
    case eFeatureTip::DailyReward:
    case eFeatureTip::DailyWheel:
    case eFeatureTip::OpenShop:
    case eFeatureTip::ShopGift:
      // The feature has been reached, so its pointing finger goes away.
      SetFinger(false, std::nullopt, true);
      break;
    case eFeatureTip::Achievement:
      seams_.SetAchievementMode();
      break;
    default:
      break;
  }
}

bool TutorialSystem::CanTipDaily() {
  return !PlayerDataSystem::Instance()->GetIsTodayGetDaily() && HadTip(eFeatureTip::CatLv5);
}

bool TutorialSystem::CanSpine() {
  return PlayerDataSystem::Instance()->CanSpine() && HadTip(eFeatureTip::CatLv5);
}

bool TutorialSystem::CanEditor() { return !HadTip(eFeatureTip::Editor) && HadTip(eFeatureTip::CatLv5); }

std::string TutorialSystem::CurrStepName() const { return TutorialNames::StepName(tiroStep); }

std::vector<std::string> TutorialSystem::HadTipNames() const { return TutorialNames::TipNames(featureTip); }

// ------------------------------------------------------------------ finger

void TutorialSystem::ShowTip(eFeatureTip tip, std::optional<engine::Vector3> position,
                             std::function<void()> action, bool isNormalScale, bool overInterface) {
  if (HadTip(tip)) return;
  SetFinger(true, position, isNormalScale, overInterface);
  if (!action) return;
  // This sequence's handle is not kept, so hiding the finger or showing another does not cancel
  // the action; it runs unless the runner's scene ends first.
  if (TutorialRunner* runner = Runner()) runner->StartSequence(RunLater(std::move(action)));
}

void TutorialSystem::SetFinger(bool show, std::optional<engine::Vector3> position, bool isNormalScale,
                               bool overInterface) {
  // Only the latest show may land: an older one would put the finger back where it pointed before.
  disposable.Cancel();
  if (!show) {
    HideFinger();
    return;
  }
  // A finger already on screen stays where it is until the new show lands, whereas a hide takes
  // effect at once.
  if (TutorialRunner* runner = Runner())
    disposable = runner->StartSequence(ShowFingerLater(position, isNormalScale, overInterface));
}

engine::Sequence TutorialSystem::ShowFingerLater(std::optional<engine::Vector3> position, bool isNormalScale,
                                                 bool overInterface) {
  co_await engine::WaitSeconds(DELAY_SHOW);
  // Fetched after the wait, so a finger lost in the meantime is made anew. The camera size is also
  // read at this moment, not when the show was asked for.
  engine::GameObject* finger = EnsureFinger();
  if (!finger) co_return;
  DrawOverInterface(finger->transform(), overInterface);
  PlaceFinger(position.value_or(engine::Vector3{}), isNormalScale ? FINGER_NORMAL_SCALE : CameraScale());
  finger->SetActive(true);
}

engine::Sequence TutorialSystem::RunLater(std::function<void()> action) {
  co_await engine::WaitSeconds(DELAY_SHOW);
  action();
}

engine::GameObject* TutorialSystem::Finger() const { return Finger_.Get(); }

bool TutorialSystem::FingerVisible() const {
  const engine::GameObject* finger = Finger_.Get();
  return finger && finger->activeSelf();
}

engine::GameObject* TutorialSystem::EnsureFinger() {
  if (engine::GameObject* finger = Finger_.Get()) return finger;
  if (!engine::World::HasCurrent()) return nullptr;
  engine::GameObject* finger = ResourceStation::LoadTemplate(eBundle::other, FINGER_ASSET, nullptr);
  if (!finger) {
    OVLog::Warn(
        "TutorialSystem: the finger \"FingerClick\" of the bundle other is missing, no finger is shown");
    return nullptr;
  }
  // Made hidden: it appears only when a show lands.
  finger->SetActive(false);
  Finger_ = finger;
  fingerAnimator_ = finger->GetComponentInChildren<engine::Animator>(true);
  return finger;
}

void TutorialSystem::HideFinger() {
  if (engine::GameObject* finger = Finger_.Get()) finger->SetActive(false);
}

void TutorialSystem::PlayFinger(const char* state) {
  if (engine::Animator* animator = fingerAnimator_.Get()) animator->Play(state);
}

void TutorialSystem::PlaceFinger(engine::Vector3 position, float scale) {
  engine::GameObject* finger = Finger_.Get();
  if (!finger) return;
  finger->transform()->SetPosition({position.x, position.y, 0});
  finger->transform()->SetLocalScale({scale, scale, 1});
}

// A camera size of 9.6 gives scale 1, and 19.2 gives 2, the same as on the play field.
float TutorialSystem::CameraScale() { return seams_.CameraSize() / FINGER_CAMERA_SCALE_DIVISOR; }

TutorialRunner* TutorialSystem::Runner() {
  // A runner whose object is being destroyed may still be reached through the ref, but a sequence
  // started on it would end with it, so a new one is made.
  if (TutorialRunner* runner = runner_.Get(); runner && !runner->gameObject()->IsDestroying()) return runner;
  if (!engine::World::HasCurrent()) {
    OVLog::Error("TutorialSystem: no scene is running, a delayed tutorial action is dropped");
    return nullptr;
  }
  TutorialRunner* runner = engine::GameObject::Create("TutorialRunner")->AddComponent<TutorialRunner>();
  runner_ = runner;
  return runner;
}

// ------------------------------------------------------------------ step machine

void TutorialSystem::FinishStep(eTutorialStep step) {
  if (step != tiroStep) return;
  if (step == eTutorialStep::Finished_T2) return;  // the last step has nothing after it
  // Moved on and saved before the finger is hidden and the next step performed: the calls below
  // can come back into FinishStep and must already see the new step. A second report of the old
  // step then stops at the first check.
  SetCurrStep(NextOf(step));
  OVLog::DebugFormat("FinishStep = {0}, CurrStep = {1}", TutorialNames::StepName(step),
                     TutorialNames::StepName(tiroStep));
  switch (step) {
    case eTutorialStep::s5_FingerMove:
      // FingerMoveLoop left the animator on the drag state and the same finger object is used
      // again, so it is set back to clicking here. The loop itself stops by seeing that the step
      // has changed.
      PlayFinger(FINGER_CLICK);
      SetFinger(false, std::nullopt, true);
      break;
    case eTutorialStep::s2_OpenBox1st:
    case eTutorialStep::s4_OpenBox2nd:
    case eTutorialStep::e_2_ClickSquare:
      SetFinger(false, std::nullopt, true);
      break;
    default:
      break;
  }
  PerformCurrStep();
}

void TutorialSystem::AppointNextStep(eTutorialStep step) {
  // Not saved: the editor steps must start over after a restart.
  tiroStep = step;
  OVLog::DebugFormat("Appoint NextStep( {0} )", TutorialNames::StepName(step));
  PerformCurrStep();
}

void TutorialSystem::OnToNextStep() { AppointNextStep(NextOf(tiroStep)); }

void TutorialSystem::PerformCurrStep() {
  switch (tiroStep) {
    case eTutorialStep::None:
      // With no step begun, finishing None moves to the first step and performs it, so this case
      // comes back into this method through FinishStep.
      FinishStep(eTutorialStep::None);
      break;
    case eTutorialStep::s1_CloneBox:
    case eTutorialStep::s3_CloneBox:
      // A repeated call must not drop a second box: the newer delay replaces the older.
      stepDelay_.Cancel();
      if (TutorialRunner* runner = Runner()) stepDelay_ = runner->StartSequence(ShowTutorialLater());
      break;
    case eTutorialStep::s2_OpenBox1st:
      ShowFingerOnBox(eTutorialStep::s2_OpenBox1st, Loc_Box1st);
      break;
    case eTutorialStep::s4_OpenBox2nd:
      ShowFingerOnBox(eTutorialStep::s4_OpenBox2nd, Loc_Box2nd);
      break;
    case eTutorialStep::s5_FingerMove:
      FingerMove(eTutorialStep::s5_FingerMove);
      break;
    case eTutorialStep::Finished_T1:
      seams_.SetEventMask(UsefullMethod::Normal_EventLayer);
      TouchTip(eFeatureTip::Finished_T1);
      TouchTip(eFeatureTip::CatLv2);
      break;
    case eTutorialStep::e_1_7thPlatform:
      seams_.ShowTutorialOnPlatform(eTutorialStep::e_1_7thPlatform, Loc_7thPlatform);
      break;
    case eTutorialStep::e_2_ClickSquare:
      seams_.SetSquareBtnTutorial();
      seams_.SetEventMask(UsefullMethod::LAYER_EDITOR_MODE);
      break;
    case eTutorialStep::Finished_T2:
      TouchTip(eFeatureTip::Editor);
      break;
    default:
      OVLog::WarnFormat("TutorialSystem: no step {0}, nothing performed", static_cast<int>(tiroStep));
      break;
  }
}

engine::Sequence TutorialSystem::ShowTutorialLater() {
  co_await engine::WaitSeconds(DELAY_SHOW);
  // The step current by now: a step that moved on meanwhile only hides the finger.
  ShowTutorial(tiroStep, false, std::nullopt);
}

void TutorialSystem::ShowFingerOnBox(eTutorialStep step, engine::Vector2 location) {
  const std::optional<engine::Vector3> position = seams_.BoxFingerPosition(location);
  if (!position) {
    OVLog::WarnFormat("TutorialSystem: no box at ({0}, {1}) for step {2}, the finger is not shown",
                      location.x, location.y, TutorialNames::StepName(step));
    ShowTutorial(step, false, std::nullopt);
    return;
  }
  ShowTutorial(step, true, position);
}

void TutorialSystem::ShowTutorial(eTutorialStep step, bool showFinger,
                                  std::optional<engine::Vector3> fingerPosition) {
  if (step != tiroStep) return;
  // Must come before the switch. Dropping a box finishes the step and performs the next, which
  // asks for a finger over the new box; a hide issued after that would cancel the pending show. So
  // for s1_CloneBox the box drops 0.5 s after the step is performed and the finger appears 0.5 s
  // after the box, 1 s in all.
  SetFinger(showFinger, fingerPosition, true);
  switch (step) {
    case eTutorialStep::e_2_ClickSquare:
      // The editor's button sits on the interface: the finger follows the camera size there, over the
      // editor's panel.
      disposable.Cancel();
      // Replaces the request made above: in this step the finger is shown whatever showFinger
      // says.
      SetFinger(true, fingerPosition, false, true);
      return;
    case eTutorialStep::s1_CloneBox:
      DropTutorialBox(Loc_Box1st, eTutorialStep::s1_CloneBox);
      break;
    case eTutorialStep::s3_CloneBox:
      DropTutorialBox(Loc_Box2nd, eTutorialStep::s3_CloneBox);
      break;
    default:
      break;
  }
}

void TutorialSystem::DropTutorialBox(engine::Vector2 location, eTutorialStep step) {
  // The box has to be on the field first, since performing the next step looks up its position.
  seams_.TutorialCloneBox(location, eBoxType::CommonTutorial);
  FinishStep(step);
}

void TutorialSystem::FingerMove(eTutorialStep step) {
  if (step != tiroStep) return;
  const std::vector<engine::Vector3> cats = seams_.CatFingerPositions();
  // Checked before anything is cancelled, so with too few cats a finger or loop already running is
  // left alone.
  if (cats.size() < 2) {
    OVLog::WarnFormat("TutorialSystem: the dragging finger needs two cats on the field, found {0}",
                      cats.size());
    return;
  }
  TutorialRunner* runner = Runner();
  if (!runner) return;
  // A pending show would put the finger somewhere else halfway through the loop.
  SetFinger(false, std::nullopt, true);
  fingerMove_.Cancel();
  // The drag starts one unit left of the first cat but ends on the second cat's own position: with
  // cats at x 2 and 5 it runs from 1 to 5.
  const engine::Vector3 from = cats[0] - engine::Vector3{1, 0, 0};
  fingerMove_ = runner->StartSequence(FingerMoveLoop(step, from, cats[1]));
}

engine::Sequence TutorialSystem::FingerMoveLoop(eTutorialStep step, engine::Vector3 from,
                                                engine::Vector3 to) {
  engine::GameObject* made = EnsureFinger();
  if (!made) co_return;
  DrawOverInterface(made->transform(), false);
  // Drawn at the play field's finger size, like the fingers over the boxes before it.
  PlaceFinger(from, FINGER_NORMAL_SCALE);
  const engine::Vector3 target{to.x, to.y, 0};
  co_await engine::WaitRealSeconds(DELAY_SHOW);
  if (tiroStep != step) co_return;
  // Fetched again after a wait, as the object may have been destroyed while the sequence slept.
  engine::GameObject* finger = Finger_.Get();
  if (!finger) co_return;
  finger->SetActive(true);
  PlayFinger(FINGER_DRAG);
  // One pass goes from start to target, rests 0.1 s, jumps back and rests 0.1 s again. The loop
  // ends when the step changes but leaves the finger showing; hiding it is FinishStep's part.
  while (tiroStep == step) {
    finger = Finger_.Get();
    if (!finger) co_return;
    // Steps of the fixed time step, so the drag looks the same at any frame rate of the device.
    const engine::Vector3 next =
        MoveTowards(finger->transform()->position(), target, MOVE_SPEED * engine::Time::fixedDeltaTime());
    finger->transform()->SetPosition(next);
    if (next == target) {
      co_await engine::WaitRealSeconds(FINGER_MOVE_REST);
      if (tiroStep != step) co_return;
      PlaceFinger(from, FINGER_NORMAL_SCALE);
      co_await engine::WaitRealSeconds(FINGER_MOVE_REST);
      continue;
    }
    co_await engine::NextFrame();
  }
}

// ------------------------------------------------------------------ dispatcher

void TutorialSystem::CheckTip() {
  // Tips add up, so higher levels are tested first: a record holding CatLv2 to CatLv5 must reach
  // the daily reward, not the CatLv3 branch. CatLv7 has nothing to offer, and CatLv8 offers only
  // the starter pack, while it may be bought.
  if (HadTip(eFeatureTip::CatLv8)) {
    if (!seams_.CanBuyNoobPack()) return;
    seams_.StartNoobPack();
    seams_.NoobPackPopShow();
    return;
  }
  if (HadTip(eFeatureTip::CatLv7)) return;
  if (HadTip(eFeatureTip::CatLv6)) {
    seams_.ActiveButtons();
    return;
  }
  if (!HadTip(eFeatureTip::CatLv5)) {
    if (HadTip(eFeatureTip::CatLv4) || HadTip(eFeatureTip::CatLv3)) {
      seams_.ActiveButtons();
    } else if (HadTip(eFeatureTip::Finished_T1)) {
      // Reached with the first sequence finished and neither CatLv3 nor CatLv4 set; only here is
      // the box cloner told to pick its state.
      seams_.ActiveButtons();
      seams_.SetBoxClonerSetNowState();
    }
    return;
  }
  if (HadTip(eFeatureTip::DailyReward)) return;
  seams_.ActiveButtons();
  seams_.ShowDailyDrop();
}

// ------------------------------------------------------------------ tests

void TutorialSystem::ResetForTests() {
  // Stopped first, so that none of these three sequences acts on the cleared state.
  disposable.Cancel();
  stepDelay_.Cancel();
  fingerMove_.Cancel();
  disposable = {};
  stepDelay_ = {};
  fingerMove_ = {};
  tiroStep = eTutorialStep::None;
  featureTip = eFeatureTip::None;
  Finger_.Reset();
  fingerAnimator_.Reset();
  runner_.Reset();
  seams_ = TutorialSeams::Defaults();
}
