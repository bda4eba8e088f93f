#pragma once
// A cat on the play field: it sits on a platform, pays out coins at its own
// rhythm, and can be dragged with one finger onto another platform, where it
// moves, changes places with a box or a cat, or merges with a cat of its own
// kind into the next kind. Its behaviour is a state machine (the current
// state in a CatStateContext); pointer events and the per-frame step go to
// the current state. The animated figure comes from the pool by the kind's
// asset name; the flat picture (CatStatic) stands in for it while dragging
// and while a new cat grows into view.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/EventSystemHandlers.h"
#include "framework/update/IUpdateMono.h"
#include "game/field/IDecorationObserver.h"
#include "game/field/ISpeedUpObserver.h"
#include "game/field/cat/CatStateContext.h"
#include "game/field/cat/eCatNowState.h"

class Platform;
class CatStatic;
namespace engine {
class GameObject;
class Transform;
class SkeletonAnimation;
}  // namespace engine

class Cat : public engine::Component,
            public IUpdateMono,
            public ISpeedUpObserver,
            public IDecorationObserver,
            public engine::EventSystems::IPointerDownHandler,
            public engine::EventSystems::IBeginDragHandler,
            public engine::EventSystems::IDragHandler,
            public engine::EventSystems::IEndDragHandler,
            public engine::EventSystems::IPointerUpHandler {
 public:
  // Vertical offset from the finger to the dragged figure, so the finger does not hide it.
  static constexpr float DragFixY = -5.5f;
  static constexpr float EARN_TARGET_TIME = 4;
  // Half the payout rhythm while speed-up runs.
  static constexpr float EARN_TARGET_TIME_SPEED_UP = 2;
  static constexpr float RankN_Percent = 0.005f;
  static constexpr float RankR_Percent = 0.01f;
  static constexpr float RankSR_Percent = 0.03f;
  static constexpr float ShowDuration = 0.25f;
  static constexpr float MoveDuration = 0.1f;
  // Physics layers of a cat: normally "Cat", during the first tutorial "Tutorial".
  static constexpr int LayerCat = 8;
  static constexpr int LayerTutorial = 12;
  static constexpr const char* AnimateIdle = "Idle";
  static constexpr const char* AnimateSpeedup = "Speedup";

  std::string ID;
  float EarnTimer = 0;
  eCatNowState catNowState = eCatNowState::Idle;
  // The last computed income of one payout, before truncation.
  double TempProfit = 0;

  // Template fields.
  engine::Ref<engine::GameObject> root;
  // A child of this object, so it lives exactly as long as the component.
  engine::Transform* TransformCatAnimateParent = nullptr;
  engine::Ref<::CatStatic> CatStatic;
  engine::AnimationCurve AnimationCurveShow = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  ::Platform* Platform() const { return platform_.Get(); }
  void SetPlatform(::Platform* platform);

  // The cat becomes kind `id` (placed, merged or changed).
  void SetData(const std::string& id);
  // Starts the income timer at a random point of the first rhythm (the argument is not used).
  void SetEarnTime(float earnTime);

  // Idle, Drag, CheckPlace, MoveToPlace, Merging and the tutorial states without a target; other values are
  // ignored.
  void SetState(eCatNowState state);
  // CheckBox, CheckCat and CheckCatTutorial, which need the target platform; other values are ignored.
  void SetState(eCatNowState state, ::Platform* platform);
  const ::CatStateContext& StateContext() const { return stateContext_; }

  void SetLayer(int layer);
  void MoveOutGame();

  std::int64_t MathEarn();
  // The income step: advances the timer and pays out when the rhythm is reached.
  void EarnStep(float deltaTime);
  // Pays one payout now (sound, money, the floating number).
  void MoneyAdd();

  // Puts the animated figure at the finger's world point plus (0, DragFixY).
  void DragMove(engine::EventSystems::PointerEventData& pointer);
  // The point the dragged cat is dropped on: the figure's position minus (0, DragFixY).
  engine::Vector3 DropPoint() const;
  engine::Vector3 FingerPosition() const;

  // The animated figure and its transform (null before SetData found one).
  engine::SkeletonAnimation* CatAnimation() const { return catAnimation_.Get(); }
  engine::Transform* TransformCatAnimation() const;
  engine::Transform* TransformThisCat() const { return transform(); }
  // Sets the sorting layer of the animated figure ("Object", "Object_Drag").
  void SetFigureSortingLayer(const std::string& layerName);

  // Refreshes the visibility of the decoration children from the player's items.
  void RefreshDecorations();
  // Moves the figure back under TransformCatAnimateParent and to local zero over 0.1 s, then enters
  // nextState.
  void SetMovement(eCatNowState nextState);
  // Sound and effect of a merge.
  void PlayMergeEffect();
  void PlayDragSound();

  // ISpeedUpObserver / IDecorationObserver.
  void ChangeShow(bool isSpeedUp) override;
  void CheckDecoration(const std::string& itemId) override;

  // IUpdateMono.
  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

  // Pointer events (from the play-field ray-caster).
  void OnPointerDown(engine::EventSystems::PointerEventData& eventData) override;
  void OnBeginDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnPointerUp(engine::EventSystems::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildFigure(const std::string& asset);
  void ReleaseFigure();
  void CollectDecorations();
  void PlayShow();
  engine::Sequence MoveSequence(eCatNowState nextState);
  void RegisterObservers();
  void UnregisterObservers();

  engine::Ref<::Platform> platform_;
  ::CatStateContext stateContext_;
  engine::Ref<engine::GameObject> figure_;
  engine::Ref<engine::SkeletonAnimation> catAnimation_;
  std::vector<engine::Ref<engine::GameObject>> decorations_[3];
  engine::SequenceHandle moveSequence_;
  bool registeredUpdate_ = false;
  bool observing_ = false;
};
