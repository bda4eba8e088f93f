#pragma once
// One capsule of the reveal screen: it drops in and idles until tapped, then
// opens (the capsule's "Open_{n}" clip), its card grows out and rises, and the
// result panel tells what the item is. With several items the next capsule
// follows 2.5 s later; the skip image hurries the current one. The card and
// the result panel are built on first use from the element templates
// "GachaRewardElement" and "GachaResult".

#include <array>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gacha/GachaUIData.h"

class GachaRewardElement;
class GachaResult;
class PopupGachaShow;

class GachaElement : public engine::Component {
 public:
  static constexpr float DropFrom = 3000;
  static constexpr float BounceY = 300;
  static constexpr float RestY = 50;
  static constexpr float CardRestY = 300;
  static constexpr engine::Vector2 HandPosition{120, 50};
  // Clip numbers of the capsule's "Idle_{n}" and "Open_{n}" by item rank.
  static constexpr std::array<int, 3> AnimationNumbers = {1, 2, 5};

  engine::Ref<engine::SkeletonAnimation> Capsule;
  engine::Ref<engine::RectTransform> RectCapsule;
  engine::Ref<engine::UI::Image> ImageOpen;
  engine::Ref<engine::UI::Image> ImageSkip;
  engine::Ref<engine::UI::Image> ImageSmoke;
  engine::Ref<engine::RectTransform> RectCardParent;
  engine::Ref<engine::RectTransform> RectResultParent;
  engine::Ref<engine::UI::Image> ImageHand;
  engine::AnimationCurve AnimationCurveDrop1;
  engine::AnimationCurve AnimationCurveDrop2;
  engine::AnimationCurve AnimationCurveItemShow;
  engine::AnimationCurve AnimationCurveItemShowMove;

  GachaUIData Gacha;
  bool IsOpen = false;
  bool IsFinish = false;
  bool IsSkip = false;
  int Rank = 0;

  void Show(const GachaUIData& data, PopupGachaShow* owner);
  // A tap on the capsule: opens it when it rests unopened.
  void OpenCapsule();
  // A tap on the opened capsule.
  void SkipCapsule();
  // Cancels what was waiting to happen next.
  void StopPending();
  void ShowCheckButton();

 protected:
  void Awake() override;

 private:
  GachaRewardElement* Card();
  GachaResult* Result();
  engine::Sequence Drop();
  engine::Sequence ShowHandLater();
  engine::Sequence Reveal();
  engine::Sequence NextLater(float seconds);
  void Next();
  void PlaceCapsuleY(float y);
  void Puff();

  engine::Ref<PopupGachaShow> owner_;
  GachaRewardElement* card_ = nullptr;
  GachaResult* result_ = nullptr;
  engine::SequenceHandle drop_;
  engine::SequenceHandle hand_;
  engine::SequenceHandle pending_;
  bool moving_ = false;
  bool bound_ = false;
};
