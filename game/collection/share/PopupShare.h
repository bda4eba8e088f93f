#pragma once
// The cat photo card, opened from an owned cat of the album: the cat's
// figure, wearing the decorations the player owns, in front of its photo,
// with its name and a share button. While the picture is taken the backdrop
// turns opaque, the logo shows and the close button hides.

#include <array>
#include <string>

#include "content/resources/ResourceDecoders.h"
#include "content/ui/GUIBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PopupShare : public GUIBase {
 public:
  static constexpr const char* BlockShareColor = "000000FF";
  static constexpr const char* BlockNormalColor = "000000BE";

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Image> ImagePhotoBg;
  engine::Ref<engine::RectTransform> RectTransformCatAnchor;
  engine::Ref<engine::UI::Text> TextName;
  engine::Ref<engine::UI::Button> ButtonShare;
  engine::Ref<engine::UI::Image> ImageIconShare;
  std::array<SpritePtr, 2> SpritesIconShare;  // released, pressed
  engine::Ref<engine::UI::Image> ImageLogo;
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::Ref<engine::UI::Image> ImageBlock;
  std::string ID;
  engine::Ref<engine::GameObject> cat;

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
  void ShowCat();
  void ReturnCat();
  bool bound_ = false;
};
