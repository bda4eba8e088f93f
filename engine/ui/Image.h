#pragma once
// An interface picture: a sprite (or a plain colour rectangle without one)
// stretched over its rect transform and tinted by its colour. Simple draws
// the whole sprite, optionally keeping its aspect inside the rectangle;
// Sliced keeps the sprite's nine-slice borders at their natural size and
// stretches the middle (Tiled draws the same way); Filled draws only a part
// of it, horizontally, vertically or as a pie (radial 90, 180 or 360
// degrees, the countdown rings) by the fill amount. The alpha hit-test
// threshold lets only the opaque part of the sprite catch touches.

#include <memory>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::UI {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins, by method (fillOrigin holds the member's value).
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // Drawn instead of the sprite while set (sprite-swap transitions).
  const std::shared_ptr<const Sprite>& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { overrideSprite_ = std::move(sprite); }
  const std::shared_ptr<const Sprite>& activeSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
  }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0 ? value : 1; }
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixels in canvas units.
  void SetNativeSize() override;
  bool Raycast(Vector2 screenPoint) const override;
  void Draw(UIDrawContext& context) override;

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Vector2 NativeSize() const;
  Rect AspectFitted(Rect r, const Sprite& sprite) const;
  void DrawSliced(UIDrawContext& context, const Rect& r, const Sprite& sprite, Color tint) const;
  void DrawFilled(UIDrawContext& context, Rect r, const Sprite* sprite, Color tint);
  // A copy of the picture with what lies outside the pie made transparent.
  const engine::Image* RadialPicture(const Sprite* sprite);

  std::shared_ptr<const Sprite> sprite_;
  std::shared_ptr<const Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
  float alphaHitTestMinimumThreshold_ = 0;

  // The pie picture and what it was made from, so it is remade only when they change.
  struct RadialKey {
    const engine::Image* image = nullptr;
    std::uint64_t version = 0;
    RectInt rect;
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    int amount = -1;  // thousandths
    friend bool operator==(const RadialKey&, const RadialKey&) = default;
  };
  RadialKey radialKey_;
  std::shared_ptr<engine::Image> radial_;
};

}  // namespace engine::UI
