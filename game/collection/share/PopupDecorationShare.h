#pragma once
// The decoration card, opened from a held item of the decoration book: the
// item with its rank frame and light, the head of the cat that wears it, the
// coin bonus of its level, its level and the count toward the next level,
// and a share button.

#include <array>
#include <string>

#include "content/resources/ResourceDecoders.h"
#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PopupDecorationShare : public GUIBase {
 public:
  static constexpr const char* HeadString = "_Head";
  static constexpr const char* LocalTextTips = "Gacha_{0}_Tips";
  static constexpr const char* CheckCatParts = "CatParts";
  static constexpr std::array<engine::Color, 3> ColorsRank = {
      engine::Color{0, 0, 0, 0}, engine::Color{0.047058824f, 0.42745098f, 0.8666667f, 1},
      engine::Color{0.54509807f, 0, 1, 1}};

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Image> ImageRank;
  std::array<SpritePtr, 3> SpritesRank;
  engine::Ref<engine::UI::Image> ImageRankLight;
  engine::Ref<engine::UI::Image> ImageRankOutLine;
  std::array<SpritePtr, 3> SpritesRankOutLine;
  engine::Ref<engine::UI::Image> ImageItemIcon;
  engine::Ref<engine::UI::Image> ImageCatHead;
  engine::Ref<engine::UI::Text> TextItemTips;
  engine::Ref<engine::UI::Slider> SliderCount;
  engine::Ref<engine::UI::Text> TextCount;
  engine::Ref<engine::UI::Text> Textlevel;
  engine::Ref<engine::UI::Button> ButtonShare;
  engine::Ref<engine::UI::Image> ImageIconShare;
  std::array<SpritePtr, 2> SpritesShare;  // released, pressed
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::Ref<engine::UI::Image> ImageBlock;
  engine::Ref<engine::UI::Image> ImageLogo;
  std::string ID;

  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(const std::string& id);
  void Hide() override;
  void EscapeDo() override;
  void ChangeShareState(bool isShare);
  void DoShare();
  void DoClose();

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
