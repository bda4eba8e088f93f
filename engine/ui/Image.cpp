/*
 * Draws a sprite or a plain colour in the graphic's rectangle: whole, as nine patches, or partly
 * filled, and can test touches against the sprite's alpha. Draw chooses the path; DrawSliced
 * handles bordered sprites, and DrawFilled crops for the linear methods or asks RadialPicture for
 * a masked copy, which InPie decides texel by texel. Local rectangles count upwards while texel
 * rows count downwards, so code that pairs the two flips the vertical axis. The masked copy is
 * kept in radial_ together with the key it was built from.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine::UI {

namespace {
constexpr int kPlainRadialSize = 64;  // texels of the pie drawn for an image without a sprite

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -90 comes out as -90 and needs the extra turn to become
  // 270.
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

// Whether a point of the unit square (u right, v up) is inside the pie.
bool InPie(float u, float v, Image::FillMethod method, int origin, bool clockwise, float amount) {
  float cu = 0.5f, cv = 0.5f, sweep = 360, start = 0;
  const int o = std::clamp(origin, 0, 3);
  if (method == Image::FillMethod::Radial360) {
    constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    start = kStart[o];
  } else {
    // The pie's centre sits on an edge (180) or a corner (90); counter-clockwise sweeps start here.
    constexpr float kStart[4] = {0, -90, 180, 90};
    sweep = method == Image::FillMethod::Radial180 ? 180.0f : 90.0f;
    // A clockwise sweep starts at the other end of the same sector. For a quarter at origin 0 that
    // is 90 degrees instead of 0; at amount 0.5 a point at 60 degrees lies 30 along and is inside,
    // while one at 30 degrees lies 60 along and is outside the 45 allowed.
    start = clockwise ? kStart[o] + sweep : kStart[o];
    if (method == Image::FillMethod::Radial180) {
      constexpr float kCu[4] = {0.5f, 0, 0.5f, 1}, kCv[4] = {0, 0.5f, 1, 0.5f};
      cu = kCu[o];
      cv = kCv[o];
    } else {
      constexpr float kCu[4] = {0, 0, 1, 1}, kCv[4] = {0, 1, 1, 0};
      cu = kCu[o];
      cv = kCv[o];
    }
  }
  const float angle = std::atan2(v - cv, u - cu) * 180.0f / std::numbers::pi_v<float>;
  const float along = clockwise ? Wrap360(start - angle) : Wrap360(angle - start);
  return along <= amount * sweep;
}
}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN is caught first because the comparisons inside clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

// Texels per canvas unit: a sprite of 200 on a canvas with reference 100 gives 2, so 64 texels
// span 32 units. A reference of 0 or less falls back to 1, which keeps the result usable as a
// divisor.
float Image::pixelsPerUnit() const {
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  const auto& s = activeSprite();
  const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
  return reference > 0 ? spritePpu / reference : 1.0f;
}

Vector2 Image::NativeSize() const {
  const auto& s = activeSprite();
  if (!s) return {};
  const float ppu = pixelsPerUnit();
  return {static_cast<float>(s->rect().width) / ppu, static_cast<float>(s->rect().height) / ppu};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !activeSprite()) return;
  // Bringing the anchors together comes first, so that the size delta alone gives the size, with
  // no stretch from the parent.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(NativeSize());
}

float Image::preferredWidth() const { return activeSprite() ? NativeSize().x : 0; }
float Image::preferredHeight() const { return activeSprite() ? NativeSize().y : 0; }

// Shrinks one side to the sprite's ratio and shares the freed room out by the pivot. A square
// sprite in 200 x 100 becomes 100 x 100, and with pivot 0.5 it moves 50 to the right.
Rect Image::AspectFitted(Rect r, const Sprite& sprite) const {
  const RectTransform* rt = rectTransform();
  const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
  if (sprite.rect().height <= 0 || r.height <= 0) return r;
  const float spriteRatio =
      static_cast<float>(sprite.rect().width) / static_cast<float>(sprite.rect().height);
  const float rectRatio = r.width / r.height;
  if (spriteRatio > rectRatio) {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

bool Image::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  const Rect r = rt->rect();
  const Vector2 local = ScreenToLocal(screenPoint);
  if (!r.Contains(local)) return false;
  const auto& s = activeSprite();
  // A threshold of 0 or a sprite without pixels makes the whole rectangle touchable, and no texel
  // is read.
  if (alphaHitTestMinimumThreshold_ <= 0 || !s || !s->image()) return true;
  const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  const RectInt& src = s->rect();
  // The clamp keeps a point on the far edge, where u is 1, on the last texel instead of one past
  // it.
  const int x = src.x + std::clamp(static_cast<int>(u * static_cast<float>(src.width)), 0, src.width - 1);
  const int y =
      src.y + std::clamp(static_cast<int>((1 - v) * static_cast<float>(src.height)), 0, src.height - 1);
  // The threshold is a fraction: an alpha of 128 counts as about 0.502 and passes a threshold of
  // 0.5.
  return static_cast<float>(s->image()->GetPixel(x, y).a) / 255.0f >= alphaHitTestMinimumThreshold_;
}

void Image::Draw(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color tint = DrawColor(context.groupAlpha());
  if (tint.a <= 0) return;
  Rect r = rt->rect();
  const Sprite* s = activeSprite().get();
  // A sprite whose picture is absent is treated as no sprite, so the code below may dereference
  // the image freely.
  if (s && !s->image()) s = nullptr;

  // Handled before the test for a missing sprite, because a plain colour can be partly filled too.
  if (type_ == Type::Filled) {
    if (s && preserveAspect_) r = AspectFitted(r, *s);
    DrawFilled(context, r, s, tint);
    return;
  }
  if (!s) {
    context.FillQuad(*transform(), r, tint);
    return;
  }
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && !s->border().IsZero()) {
    DrawSliced(context, r, *s, tint);
    return;
  }
  if (preserveAspect_ && type_ == Type::Simple) r = AspectFitted(r, *s);
  if (Texture* texture = context.TextureOf(*s->image(), textureVariant()))
    context.DrawQuad(*transform(), r, *texture, s->rect(), tint);
}

void Image::DrawSliced(UIDrawContext& context, const Rect& r, const Sprite& s, Color tint) const {
  Texture* texture = context.TextureOf(*s.image(), textureVariant());
  if (!texture) return;
  const SpriteBorder& b = s.border();
  // Turns border texels into canvas units: at 2 texels per unit a border of 20 is 10 wide. A
  // larger multiplier makes the borders thinner without changing which texels they show.
  const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
  // Borders wider than the rectangle shrink together, so the corners still meet.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which leaves the middle
    // column no width, and it is skipped below.
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};  // local, bottom up
  const RectInt& src = s.rect();
  const int sx[4] = {src.x, src.x + static_cast<int>(b.left), src.xMax() - static_cast<int>(b.right),
                     src.xMax()};
  // Texel rows run top down: the bottom band of the rectangle takes the bottom rows.
  const int sy[4] = {src.yMax(), src.yMax() - static_cast<int>(b.bottom), src.y + static_cast<int>(b.top),
                     src.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      const Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // sy falls as j rises, so the upper texel row of a band is sy[j + 1]. For 64 rows from 0
      // with bottom border 16 and top border 8, sy is 64, 48, 8, 0, and band 0 takes 16 rows from
      // row 48.
      const RectInt patch{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      if (patch.IsEmpty() || piece.width <= 0 || piece.height <= 0) continue;
      context.DrawQuad(*transform(), piece, *texture, patch, tint);
    }
  }
}

void Image::DrawFilled(UIDrawContext& context, Rect r, const Sprite* s, Color tint) {
  if (fillAmount_ <= 0) return;
  RectInt src = s ? s->rect() : RectInt{};
  const engine::Image* picture = s ? s->image().get() : nullptr;
  const bool linear = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical;
  // Rectangle and source are cut by the same share, so the picture is uncovered rather than
  // squeezed: at 0.25, a width of 200 keeps 50 and 64 texels keep 16.
  if (linear && fillAmount_ < 1) {
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    // fillOrigin 1 is the right (horizontal) or top (vertical) edge.
    const bool fromEnd = fillOrigin_ == 1;
    if (horizontal) {
      const float cut = r.width * (1 - fillAmount_);
      if (fromEnd) r.x += cut;
      r.width -= cut;
      if (s) {
        const int keep = static_cast<int>(std::lround(static_cast<float>(src.width) * fillAmount_));
        // Must run before the width changes, since xMax depends on it; the vertical branch keeps
        // the same order for yMax.
        if (fromEnd) src.x = src.xMax() - keep;
        src.width = keep;
      }
    } else {
      const float cut = r.height * (1 - fillAmount_);
      if (!fromEnd) r.height -= cut;
      if (fromEnd) {
        r.y += cut;
        r.height -= cut;
      }
      if (s) {
        const int keep = static_cast<int>(std::lround(static_cast<float>(src.height) * fillAmount_));
        if (!fromEnd) src.y = src.yMax() - keep;  // the bottom rows
        src.height = keep;
      }
    }
    // A small amount can round to no texels, such as 64 * 0.005 = 0.32, and then nothing is drawn.
    if (s && src.IsEmpty()) return;
  } else if (!linear && fillAmount_ < 1) {
    picture = RadialPicture(s);
    // The masked copy holds just the sprite's own texels from 0, 0, so the sprite's position in
    // its source picture no longer applies.
    src = {};
  }
  if (!picture) {
    context.FillQuad(*transform(), r, tint);
    return;
  }
  if (Texture* texture = context.TextureOf(*picture, textureVariant()))
    context.DrawQuad(*transform(), r, *texture, src, tint);
}

// Returns a picture owned by radial_; the pointer holds until a later call replaces it. An empty
// sprite rectangle gives nullptr, and DrawFilled then paints a plain quad.
const engine::Image* Image::RadialPicture(const Sprite* s) {
  const engine::Image* source = s ? s->image().get() : nullptr;
  const RectInt rect = s ? s->rect() : RectInt{0, 0, kPlainRadialSize, kPlainRadialSize};
  if (rect.IsEmpty()) return nullptr;
  // Holds what the masked pixels depend on, including the source's version, so a change in one of
  // these rebuilds the copy. The amount is rounded to thousandths: 0.5001 and 0.5004 both give 500
  // and share one picture.
  const RadialKey key{source,
                      source ? source->version() : 0,
                      rect,
                      fillMethod_,
                      fillOrigin_,
                      fillClockwise_,
                      static_cast<int>(std::lround(fillAmount_ * 1000))};
  if (radial_ && key == radialKey_) return radial_.get();
  std::vector<Color32> pixels(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      // Samples at the texel's centre, hence the half; v is flipped because row 0 is the top row.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(rect.width);
      const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(rect.height);
      Color32 c = source ? source->GetPixel(rect.x + x, rect.y + y) : Color32{255, 255, 255, 255};
      // Clears just the alpha and leaves the colour of the hidden texel as it was.
      if (!InPie(u, v, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_)) c.a = 0;
      pixels[static_cast<std::size_t>(y * rect.width + x)] = c;
    }
  }
  // Same size as before: refresh the pixels, so the target replaces its upload rather than adding one.
  if (radial_ && radial_->width() == rect.width && radial_->height() == rect.height)
    radial_->SetPixels(pixels);
  else
    radial_ = engine::Image::FromPixels(rect.width, rect.height, pixels, "radial-fill");
  // Stored after the rebuild, so the key describes the pixels now held in radial_.
  radialKey_ = key;
  return radial_.get();
}

}  // namespace engine::UI
