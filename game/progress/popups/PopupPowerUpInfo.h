#pragma once
// One power-up in detail, opened from the state popup: its icon and rank,
// what its level gives, its level and count display, and a share button
// that captures the popup on an opaque backdrop with the game's logo.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/ui/GUIBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PopupPowerUpInfo : public GUIBase {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  engine::Ref<engine::UI::Image> rankPicture;
  engine::Ref<engine::UI::Image> rankLight;
  engine::Ref<engine::UI::Image> rankOutline;
  engine::Ref<engine::UI::Image> itemIcon;
  engine::Ref<engine::UI::Image> headPicture;
  engine::Ref<engine::UI::Text> tipsText;
  engine::Ref<engine::UI::Slider> countSlider;
  engine::Ref<engine::UI::Text> countText;
  engine::Ref<engine::UI::Text> levelText;
  engine::Ref<engine::UI::Button> shareButton;
  engine::Ref<engine::UI::Button> closeButton;
  engine::Ref<engine::UI::Image> backdrop;
  engine::Ref<engine::GameObject> logo;
  // One picture per rank (0, 1, 2); a missing one leaves the laid-out picture.
  std::array<SpritePtr, 3> rankPictures;
  std::array<SpritePtr, 3> rankOutlines;
  std::string ID;

  // Rank light colours, as on the gacha card.
  static std::array<engine::Color, 3> RankLightColors();
  static constexpr std::string_view BackdropShown = "000000BE";
  static constexpr std::string_view BackdropCapture = "000000FF";

  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(const std::string& id);
  void Hide() override;
  void EscapeDo() override;
  // The tips text of a feature at a level ("" for a feature without tips).
  static std::string TipsOf(const std::string& feature, int level);
  void Share();
  void DoClose();

 protected:
  void Awake() override;

 private:
  void SetCaptureLook(bool capturing);
  bool bound_ = false;
};
