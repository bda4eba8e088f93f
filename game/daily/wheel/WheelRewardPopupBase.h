#pragma once
// What the two wheels' reward popups share: the scale-in, the prize's icon,
// its count badge and text, and the collect and close buttons (the back key
// closes). Each wheel's popup says what its sectors show and pay.

#include <array>
#include <memory>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class WheelRewardPopupBase : public GUIBase {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonGet;
  engine::Ref<engine::UI::Button> ButtonX;
  engine::Ref<engine::UI::Image> ImageRewardItemIcon;
  engine::Ref<engine::UI::Image> ImageCount;
  std::array<SpritePtr, 4> SpritesCount;
  engine::Ref<engine::UI::Text> TextReward;
  int RewardIndex = -1;

  void DoGet();
  virtual void SendReward(int index) = 0;
  void DoClose();
  void EscapeDo() override { DoClose(); }

  // The free-gem icon of the item sprites.
  static SpritePtr GemIcon();

 protected:
  void Awake() override;
  // Opens with the scale-in and keeps the sector.
  void Open(int index);
  void ShowIcon(const SpritePtr& icon);
  // Badge 0 to 3 shown white at its native size; any other number hides the badge.
  void ShowBadge(int badge);

 private:
  bool bound_ = false;
};
