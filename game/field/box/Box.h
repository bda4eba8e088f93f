#pragma once
// A box lying on a platform. Tapped (pointer up) while it lies still, it
// opens: a common box becomes a cat of the box-level power-up's level, a
// tutorial box becomes the tutorial's cat, and rare and gift boxes run a
// weighted draw from their slot table that gives a cat of a chosen level or
// gems and shows the gift popup. A box a cat pushed to another platform
// ignores taps until it has arrived there. Its figure is loaded by the type
// name ("BoxCommon", "BoxRare", "BoxGift"; tutorial types share them).

#include <functional>
#include <string>
#include <utility>

#include "content/resources/eBundle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"
#include "framework/save/eBoxType.h"
#include "framework/update/IUpdateMono.h"
#include "game/field/ISpeedUpObserver.h"
#include "game/field/box/BoxStateContext.h"
#include "game/field/box/eBoxNowState.h"

class Platform;
namespace engine {
class GameObject;
class Transform;
class SkeletonAnimation;
}  // namespace engine

class Box : public engine::Component,
            public IUpdateMono,
            public ISpeedUpObserver,
            public engine::EventSystems::IPointerDownHandler,
            public engine::EventSystems::IPointerUpHandler {
 public:
  static constexpr int BASE_LEVEL = 1;
  static constexpr int BASE_PLUS_LEVEL_RARE = 1;
  static constexpr int BASE_PLUS_LEVEL_SPEC = 2;
  static constexpr float FigureScale = 1.5f;
  static constexpr float MoveDuration = 0.1f;
  // Physics layers of a box: normally "Box", during the first tutorial "Tutorial".
  static constexpr int LayerBox = 9;
  static constexpr int LayerTutorial = 12;

  // What the gift popup is asked to show after a rare or gift box was opened.
  struct GiftReward {
    eBoxType boxType = eBoxType::None;
    eBundle bundle = eBundle::None;  // catsprite for a cat, itemsprite for gems
    std::string id;                  // the cat kind, or "101" for gems
    // The reward of the popup's upgrade video, called with the upgraded id.
    std::function<void(const std::string&)> afterAdsRecall;
    int parameter = 0;
  };
  // The seam through which the gift popup is shown. Until the gift popup
  // exists, the default only logs the reward.
  using GiftPopupShow = std::function<void(const GiftReward&)>;
  static void SetGiftPopupShow(GiftPopupShow show) { giftPopupShow_ = std::move(show); }
  static void ShowGiftPopup(const GiftReward& reward);

  eBoxType BoxType = eBoxType::None;
  eBoxNowState BoxNowState = eBoxNowState::None;

  // Template field.
  // A child of this object, so it lives exactly as long as the component.
  engine::Transform* TransformBoxAnimateParent = nullptr;

  ::Platform* Platform() const { return platform_.Get(); }
  void SetPlatform(::Platform* platform);

  void SetData(eBoxType boxType);
  void SetState(eBoxNowState state);
  const BoxStateContext& StateContext() const { return stateContext_; }
  void SetLayer(int layer);
  engine::Vector3 FingerPosition() const;
  engine::Transform* TransformThisBox() const { return transform(); }
  engine::SkeletonAnimation* BoxAnimation() const { return boxAnimation_.Get(); }

  // Opens the box (the Idle state's tap).
  void OpenBox();
  // Slides the box to local zero on its (new) platform over 0.1 s, then enters Idle.
  void MoveToPlace();

  // The award level of a reward task: min(max(basePlus + BoxLv + 1, maxLv - parameter), cap).
  static int AwardLevel(int basePlus, int boxLv, int maxLv, int parameter, int cap);
  // Runs one reward task of a rare or gift box on `platform`.
  void DoTask(int taskId, int parameter, int basePlus);

  // ISpeedUpObserver.
  void ChangeShow(bool isSpeedUp) override;

  // IUpdateMono.
  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

  void OnPointerDown(engine::EventSystems::PointerEventData& eventData) override;
  void OnPointerUp(engine::EventSystems::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Sequence DropSequence();
  engine::Sequence MoveSequence();
  void PlaceCat(const std::string& catId);
  void Finish();
  void ReleaseFigure();

  static inline GiftPopupShow giftPopupShow_;

  engine::Ref<::Platform> platform_;
  BoxStateContext stateContext_;
  engine::Ref<engine::GameObject> figure_;
  engine::Ref<engine::SkeletonAnimation> boxAnimation_;
  engine::SequenceHandle dropSequence_;
  engine::SequenceHandle moveSequence_;
  bool registered_ = false;
};
