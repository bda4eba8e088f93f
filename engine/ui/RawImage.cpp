/*
 * Draws a chosen part of an image, turning its 0..1 rectangle into texels for both sizing and
 * drawing.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine::UI {

RectInt RawImage::SourceRect() const {
  if (!texture_) return {};
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // Both edges are rounded, not the width, so neighbouring parts meet: a 5-texel image split at
  // 0.5 gives 3 and 2 texels.
  const int left = static_cast<int>(std::lround(uvRect_.x * w));
  const int right = static_cast<int>(std::lround(uvRect_.xMax() * w));
  // Texture coordinates count from the bottom, texel rows from the top.
  const int top = static_cast<int>(std::lround((1 - uvRect_.yMax()) * h));
  // With height 100, a part from 0 to 0.25 covers rows 75 to 100.
  const int bottom = static_cast<int>(std::lround((1 - uvRect_.y) * h));
  return {left, top, right - left, bottom - top};
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture_) return;
  const RectInt src = SourceRect();
  // With the anchors together their span is zero, so sizeDelta is the whole size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({static_cast<float>(src.width), static_cast<float>(src.height)});
}

void RawImage::Draw(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color tint = DrawColor(context.groupAlpha());
  if (!texture_) {
    // Without an image the rectangle is filled with the plain tint.
    context.FillQuad(*transform(), rt->rect(), tint);
    return;
  }
  const RectInt src = SourceRect();
  if (src.IsEmpty()) return;
  if (Texture* texture = context.TextureOf(*texture_, textureVariant()))
    context.DrawQuad(*transform(), rt->rect(), *texture, src, tint);
}

}  // namespace engine::UI
