#pragma once
// What the lucky wheel and the ad wheel popups share: the rotating wheel and
// its spin state machine (driven once a frame by the update loop while the
// popup is active), the six sector highlights, the wheel group that drops in
// from above with a bounce, the cat's idle figure, the spin button's video
// icon and the close button. Each wheel adds its own buttons, draw and prizes.

#include <array>
#include <memory>
#include <string>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/update/IUpdateMono.h"
#include "game/daily/wheel/ILuckyWheel.h"
#include "game/daily/wheel/LuckyWheelStateContext.h"

namespace engine {
class RectTransform;
class SkeletonAnimation;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class WheelPopupBase : public GUIBase, public ILuckyWheel, public IUpdateMono {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static inline const engine::Vector2 ButtonSpinShowPos{0, -1125};
  static inline const engine::Vector2 ButtonXShowPos{540, 775};
  // The wheel group's drop: from this high, to 0, back up to the bounce, then to rest.
  static constexpr float DROP_FROM = 3000;
  static constexpr float DROP_BOUNCE = 300;
  static constexpr float DROP_REST = 50;
  static constexpr float DROP_SECONDS = 0.5f;
  static constexpr float BOUNCE_SECONDS = 0.25f;
  static constexpr float SETTLE_SECONDS = 0.125f;

  engine::Ref<engine::RectTransform> RectTransformButtonSpin;
  engine::Ref<engine::UI::Button> ButtonSpin;
  engine::Ref<engine::UI::Text> TextSpin;
  engine::Ref<engine::UI::Image> ImageAds;
  std::array<SpritePtr, 2> SpritesAds;  // released, pressed
  engine::Ref<engine::RectTransform> RectTransformButtonX;
  engine::Ref<engine::UI::Button> ButtonX;
  engine::Ref<engine::RectTransform> RectTransformWheelGroup;
  engine::AnimationCurve AnimationCurveWheelGroupDrop1;
  engine::AnimationCurve AnimationCurveWheelGroupDrop2;
  engine::Ref<engine::RectTransform> RectTransformWheel;
  std::array<engine::Ref<engine::UI::Image>, 6> ImagesMask;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationCat;

  // ILuckyWheel
  float TargetEulerAngleZ() const override { return targetEulerAngleZ_; }
  eLuckyWheelState LuckyWheelStateNow() const override { return stateNow_; }
  void SetLuckyWheelStateNow(eLuckyWheelState state) override { stateNow_ = state; }
  std::string RewardCatID() const override { return rewardCatID_; }
  void SetState(eLuckyWheelState state) override { context_.SetState(*this, state); }
  engine::UI::Image* GetImageMask(int index) override;
  engine::RectTransform* GetRectTransformWheel() override;
  void ShowXButton(bool show) override;

  // IUpdateMono
  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

  // The wheel's angle in degrees (0 to 360).
  float WheelAngle() const;
  // The wheel group is still dropping in.
  bool WheelGroupMoving() const { return dropping_; }
  // Not turning: idle, or showing the sector it stopped on.
  bool AtRest() const { return stateNow_ == eLuckyWheelState::Idle || stateNow_ == eLuckyWheelState::Reward; }
  // The back key acts only on a wheel at rest whose group has landed.
  bool CanEscape() const { return AtRest() && !dropping_; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // Opens the popup, plays the cat's idle figure, sets Idle and hides both buttons (the drop brings them).
  void OpenWheel();
  void StopCat();
  // The drop: the first two moves (and the third) complete at once when told; then DropEnded runs.
  void DropIn(bool quickFall, bool quickSettle);
  virtual void DropEnded() = 0;
  // Called each frame while open, before the spin step (the day's turn, count-downs).
  virtual void OpenFrame() {}
  // The spin starts towards target (already counted and saved by the caller).
  void BeginRotation(float target);
  void SetSpinAdsIcon(bool pressed);
  void ResetMasks();

  float targetEulerAngleZ_ = 0;
  std::string rewardCatID_;

 private:
  engine::Sequence Drop(bool quickFall, bool quickSettle);
  eLuckyWheelState stateNow_ = eLuckyWheelState::None;
  LuckyWheelStateContext context_;
  bool dropping_ = false;
  bool registered_ = false;
  engine::SequenceHandle drop_;
};
