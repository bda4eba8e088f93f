#pragma once
// The rating popup: five stars pop in one after another, and the rate
// button opens the game's page in the app market through the device bridge
// (the system's browser on the desktop). Closing it marks the rating tip as
// shown, so it is not offered again.

#include <array>
#include <memory>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
class Sprite;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace engine

class PopupRate : public GUIBase {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  static constexpr const char* MARKET_LINK = "market://details?id=";
  static constexpr std::array<float, 5> STAR_SCALES = {0.65f, 0.85f, 1.0f, 0.85f, 0.65f};

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  std::vector<engine::Ref<engine::RectTransform>> RectTransformsStar;  // left to right
  engine::Ref<engine::UI::Image> ImageStarL;
  engine::Ref<engine::UI::Image> ImageStarR;
  std::vector<SpritePtr> SpritesStar;  // 0 normal, 1 pressed
  engine::Ref<engine::UI::Button> ButtonRate;
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::AnimationCurve AnimationCurveScale;

  // The player is asked once, at a happy moment: when the new-cat popup of a
  // best cat of this level or higher closes (well past the tutorial's
  // unlocks), until the popup has been closed once.
  static constexpr int ASK_AT_CAT_LEVEL = 10;

  // Files the popup in the popup line (it shows when nothing else is open).
  static void PopShow();
  // Files it when the best cat has reached ASK_AT_CAT_LEVEL, the player has
  // not closed it before and it is not already open or waiting.
  static void AskIfDue();
  // "market://details?id=" and the app's package.
  static std::string MarketAddress();

  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  void OnRatePressed();
  void OnRate();
  void OnClose();

 protected:
  void Awake() override;

 private:
  void ShowStarSprite(std::size_t index);
  engine::Sequence StarsIn();
  engine::Sequence HideLater();

  bool bound_ = false;
  engine::SequenceHandle stars_;
};
