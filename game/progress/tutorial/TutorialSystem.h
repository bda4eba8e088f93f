#pragma once
// Leads a new player through the two guided sequences and unlocks the game's
// features one by one. T1 runs on the play field (two tutorial boxes drop and
// are opened, the two cats are merged), T2 in the platform editor (a platform
// is selected, the square plate chosen); both advance one step counter
// (eTutorialStep). Beyond them, a set of one-bit feature tips (eFeatureTip)
// records what the player has reached or been shown: the rest of the game
// asks HadTip to decide what to show, and the pointing finger is offered once
// per tip. Step and tips are copies of the record's TiroStep and FeatureTip,
// saved on every change (except the editor steps 7 and 8, which are kept in
// memory only so that a restart during T2 begins it again).
//
// The system is a plain process-wide singleton, but its delays (the finger's
// 0.5 s show, a step's delayed action, the dragging finger's loop) need a
// scene: they run on a TutorialRunner it creates in the active scene on first
// need, so a scene change cancels them with everything else of that scene.
// The finger itself ("FingerClick" of the "other" bundle) is made on first
// use and lives with the scene as well.
//
// What it calls on the play field, the editor, the achievements, daily and
// starter-pack popups goes through TutorialSeams, so those pieces plug in
// (and tests put small fakes in) without changing this class. Calls naming a
// step other than the current one are ignored: late timers and duplicate
// reports are harmless. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "framework/save/PlayerData.h"
#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"
#include "framework/singleton/Singleton.h"
#include "game/progress/tutorial/TutorialSeams.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class TutorialRunner;

class TutorialSystem : public Singleton<TutorialSystem> {
 public:
  // Platform locations of T1's two boxes and of the platform T2 points at.
  static constexpr engine::Vector2 Loc_Box1st{4, 4};
  static constexpr engine::Vector2 Loc_Box2nd{6, 4};
  static constexpr engine::Vector2 Loc_7thPlatform{4, 6};
  // Delay (seconds) before the finger shows and before a step's delayed action.
  static constexpr float DELAY_SHOW = 0.5f;
  // Speed factor of the dragging finger (world units per second of fixed step).
  static constexpr float MOVE_SPEED = 7;
  // Finger scale on the play field; elsewhere it follows the camera size.
  static constexpr float FINGER_NORMAL_SCALE = 2;
  static constexpr float FINGER_CAMERA_SCALE_DIVISOR = 9.6f;
  // How long the dragging finger rests at the end and at the start of each pass.
  static constexpr float FINGER_MOVE_REST = 0.1f;
  // Offset of the finger from the square plate button of the editor.
  static constexpr engine::Vector3 SQUARE_BUTTON_FINGER_OFFSET{2.049167f, 1.9801f, 0};
  static constexpr const char* FINGER_ASSET = "FingerClick";
  static constexpr const char* FINGER_CLICK = "Click";
  static constexpr const char* FINGER_DRAG = "Drag";

  // Takes step and tips from the freshly loaded record (the record's
  // start-up calls it) and logs both by name.
  void Initialize(PlayerData& playerData);

  eTutorialStep CurrStep() const { return tiroStep; }
  // Stores and saves the step.
  void SetCurrStep(eTutorialStep step);

  // Every bit of tip is set; so None is always had.
  bool HadTip(eFeatureTip tip) const;
  // Sets and saves the bits, logs the new set, then acts on the tip (see the
  // .cpp); setting a tip already had repeats the actions.
  void TouchTip(eFeatureTip tip);
  // Nothing when the tip is had; otherwise the finger at the position and the
  // action (if any) DELAY_SHOW later.
  void ShowTip(eFeatureTip tip, std::optional<engine::Vector3> position, std::function<void()> action,
               bool isNormalScale, bool overInterface = false);
  // Show: DELAY_SHOW later the finger appears at the position ((0, 0) when none), z 0, scale 2 or the
  // camera size / 9.6; drawn over the popups when it points at an interface button (overInterface),
  // under them when it points at the field. Hide: cancels a pending show and hides the finger.
  void SetFinger(bool show, std::optional<engine::Vector3> position, bool isNormalScale,
                 bool overInterface = false);

  // The step machine.
  void FinishStep(eTutorialStep step);
  void AppointNextStep(eTutorialStep step);
  void OnToNextStep();
  void PerformCurrStep();
  void ShowTutorial(eTutorialStep step, bool showFinger, std::optional<engine::Vector3> fingerPosition);
  void FingerMove(eTutorialStep step);
  // The next-feature dispatcher, run when the new-cat or level-up popup closes
  // and by the starter-pack check.
  void CheckTip();

  // Derived properties.
  bool Finished_T1() const { return HadTip(eFeatureTip::Finished_T1); }
  bool HasOffline() const { return HadTip(eFeatureTip::ClickBoxCloner); }
  bool CanIAP() const { return HadTip(eFeatureTip::CatLv4); }
  bool CanCountDown() const { return tiroStep == eTutorialStep::s3_CloneBox; }
  bool CanTipDaily();
  bool CanSpine();
  bool CanEditor();

  // ---- read access (automation dump, tests)
  eFeatureTip FeatureTip() const { return featureTip; }
  std::string CurrStepName() const;
  // Member names of the tips that are set, lowest bit first.
  std::vector<std::string> HadTipNames() const;
  // The finger object, or nullptr before its first use in this scene.
  engine::GameObject* Finger() const;
  bool FingerVisible() const;
  // A finger show is waiting for its delay.
  bool FingerShowPending() const { return disposable.IsRunning(); }

  // The hooks to the rest of the game; replace members to plug pieces in.
  TutorialSeams& Seams() { return seams_; }
  // Back to a new record's state (step None, no tips), the seams' defaults and no scene objects
  // remembered. The game never calls it; tests do, to start from a fresh process state.
  void ResetForTests();

 private:
  TutorialRunner* Runner();
  engine::GameObject* EnsureFinger();
  void HideFinger();
  void PlayFinger(const char* state);
  void PlaceFinger(engine::Vector3 position, float scale);
  float CameraScale();
  void ActOnTip(eFeatureTip tip);
  void DropTutorialBox(engine::Vector2 location, eTutorialStep step);
  void ShowFingerOnBox(eTutorialStep step, engine::Vector2 location);

  engine::Sequence ShowFingerLater(std::optional<engine::Vector3> position, bool isNormalScale,
                                   bool overInterface);
  engine::Sequence ShowTutorialLater();
  engine::Sequence FingerMoveLoop(eTutorialStep step, engine::Vector3 from, engine::Vector3 to);
  engine::Sequence RunLater(std::function<void()> action);

  eTutorialStep tiroStep = eTutorialStep::None;
  eFeatureTip featureTip = eFeatureTip::None;
  engine::Ref<engine::GameObject> Finger_;
  engine::Ref<engine::Animator> fingerAnimator_;
  engine::Ref<TutorialRunner> runner_;
  // The pending delayed finger show.
  engine::SequenceHandle disposable;
  // A step's pending delayed action and the dragging finger's loop; a new one replaces the old.
  engine::SequenceHandle stepDelay_;
  engine::SequenceHandle fingerMove_;
  TutorialSeams seams_ = TutorialSeams::Defaults();
};
