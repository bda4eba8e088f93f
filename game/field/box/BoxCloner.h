#pragma once
// The box cloner, the machine on the main screen that counts down and then
// drops a box onto a random free platform. Tapping it takes one second off
// the countdown, speed-up makes it count twice as fast, and with no free
// platform it stops and shows a "full" notice. Before the first tutorial is
// done it stays hidden (the tutorial drops its own boxes); right after it,
// a tip run drops the first two boxes. It runs a small state machine; its
// per-frame step only runs while the machine is shown.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/save/eBoxType.h"
#include "framework/update/IUpdateMono.h"
#include "game/field/box/BoxClonerStateContext.h"
#include "game/field/box/eBoxClonerNowState.h"

class CustomFillAmount;
namespace engine {
class GameObject;
class Transform;
class RectTransform;
class SkeletonAnimation;
namespace UI {
class Text;
}
}  // namespace engine

class BoxCloner : public engine::Component, public IUpdateMono {
 public:
  static constexpr float max_timer = 10;
  // The animated figures of the element bundle, loaded into the figure holders.
  static constexpr const char* BoxFigureName = "BoxClonerBox";
  static constexpr const char* EyeFigureName = "BoxClonerEye";
  static constexpr float RareChance = 0.01f;
  static constexpr float TapSeconds = 1;
  static constexpr float EyeBlinkSeconds = 0.35f;
  static constexpr float CloneWaitSeconds = 0.1f;
  static constexpr engine::Vector2 TIMERBACK_HIDE{10000, 0};
  static constexpr engine::Vector2 TIMERBACK_SHOW{0, 180};
  // Scales of the tappable graphic pressed and released (its figure is drawn at 1/100).
  static constexpr engine::Vector3 DownSize{90, 90, 90};
  static constexpr engine::Vector3 UpSize{100, 100, 100};
  static constexpr engine::Vector3 FullSize{100, 100, 100};

  eBoxClonerNowState BoxClonerNowState = eBoxClonerNowState::Idle;

  // Template fields.
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> GameObjectCloneBox;
  engine::Ref<engine::RectTransform> RectTransformCloneBox;
  engine::Ref<engine::GameObject> GameObjectCloneBoxEye;
  engine::Ref<engine::RectTransform> RectTransformCloneBoxEye;
  // Where the two animated figures are loaded (children of this object).
  engine::Transform* TransformCloneBoxFigure = nullptr;
  engine::Transform* TransformCloneBoxEyeFigure = nullptr;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationCloneBox;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationCloneBoxEye;
  engine::Ref<::CustomFillAmount> FillAmountCloneBox;
  engine::Ref<::CustomFillAmount> FillAmountCloneBoxEye;
  engine::Ref<engine::RectTransform> RectTransformTimerBack;
  engine::Ref<engine::UI::Text> TextTimer;
  engine::Ref<engine::UI::Text> TextFull;

  std::string CloneBoxAnimateName;
  std::string CloneBoxEyeAnimateName;

  // Seconds left; setting clamps at 0 and updates the timer text and both masks.
  float CloneTimer() const { return clonetimer_; }
  void SetCloneTimer(float value);
  // max_timer less the box-time power-up level (10 down to 5 s).
  float MAX_TIMER() const;

  // Picks the state for where the player is: tutorial, tip run or normal counting.
  void SetNowState();
  void SetState(eBoxClonerNowState state);
  const BoxClonerStateContext& StateContext() const { return stateContext_; }
  void SetActive(bool flag);
  // Shown or hidden (the root's own active flag).
  bool Active() const;
  void SetCloneBoxLayer(int layer);
  engine::Vector3 FingerPosition() const;

  // Steps shared by the states.
  void PlayAnimation(const std::string& boxName, const std::string& eyeName);
  void PlayIdleAnimation() { PlayAnimation("Click", "Idle"); }
  void PlaySpeedUpAnimation() { PlayAnimation("Speedup_2", "Speedup_1"); }
  void ShowFull(bool isFull);
  // Drops one box on a random free platform; `allowRare` lets a rare box drop (1 %, after the CatLv4 tip).
  // False when no platform was free.
  bool CloneBox(bool allowRare);
  // The countdown step of Idle (rate 1) and SpeedUp (rate 2).
  void CountDown(float rate);
  // Changes to Full when no platform is free (and the machine is not full already).
  void CheckFull();
  // Idle or SpeedUp, whichever fits the speed-up now.
  void ToCounting();
  void TapDown();
  void TapUp();

  // The tappable graphic's handlers.
  void OnCloneBoxDown(engine::GameObject* go);
  void OnCloneBoxUp(engine::GameObject* go);

  // IUpdateMono.
  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence WaitForStart();
  engine::Sequence EyeBlink();
  void SetMasks(float value);
  static engine::SkeletonAnimation* LoadFigure(engine::Transform* holder, const char* name);

  float clonetimer_ = 0;
  BoxClonerStateContext stateContext_;
  engine::SequenceHandle startSequence_;
  engine::SequenceHandle eyeBlink_;
  bool registered_ = false;
};
