#pragma once
// The cat shop. Its rows (ShopElement), one per cat of the stage below the
// stage's top four levels, are built once when the popup first starts and
// refreshed at every opening; while it is open they follow the money. The
// shop also holds the shop gift: a free gift box every two hours, dropped on
// a random free platform, with a countdown on its button until it is due.
// Opening repairs the record's highest cat from the cats on the field, so a
// best cat that was never recorded still unlocks its rows.

#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class RectTransform;
class SkeletonAnimation;
namespace UI {
class Button;
class Image;
class Text;
class ScrollRect;
}  // namespace UI
}  // namespace engine

class ShopElement;

class PopupShop : public GUIBase {
 public:
  static constexpr int GIFT_ADD_HOURS = 2;
  static constexpr const char* ElementTemplate = "ShopElement";
  // The list: rows stacked from the top, this far apart and this far from the list's top and bottom.
  // Placed once when they are built (no layout group re-lays them out every frame).
  static constexpr float ROW_SPACING = 10;
  static constexpr float LIST_PADDING = 6;
  // Where the shop-gift tip's finger points, from the gift button.
  static constexpr engine::Vector2 GIFT_TIP_OFFSET{1.81999f, 0.79824f};

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonGift;
  engine::Ref<engine::UI::Image> ImageGift;
  engine::Ref<engine::UI::Text> TextGift;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationGift;
  engine::Ref<engine::UI::Image> ImageGiftPicture;
  engine::Ref<engine::UI::ScrollRect> ScrollRectList;
  engine::Ref<engine::RectTransform> RectTransformContent;
  engine::Ref<engine::UI::Button> ButtonClose;

  const std::vector<engine::Ref<ShopElement>>& ShopElements() const { return ShopElements_; }
  // The rows have been built (they are, one frame after the popup first starts).
  bool RowsBuilt() const { return rowsBuilt_; }

  void Show() override;
  void Hide() override;
  void EscapeDo() override;

  void OnCloseClick();
  void OnGiftClick();
  void SetGiftState();
  // Raises the record's highest cat to the best cat now on the field.
  static void CheckNowMaxCat();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence BuildRows();
  engine::Sequence GiftCountdown();
  void OfferGiftTip();

  std::vector<engine::Ref<ShopElement>> ShopElements_;
  std::vector<std::string> catIds_;
  engine::SequenceHandle countdown_;
  bool bound_ = false;
  bool rowsBuilt_ = false;
};
