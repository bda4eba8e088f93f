/*
 * Maps rectangles from an element's own space to target pixels and hands them to the render
 * target. DrawQuad does the work: it scales and flips the rectangle, skips what cannot be seen,
 * and passes the turn and mirroring on to DrawTexture. FillQuad goes the same way with a shared
 * white texel, coloured by the tint.
 */
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"

namespace engine::UI {

Vector2 UIDrawContext::ToTarget(Vector3 world) const {
  return {world.x, static_cast<float>(target_.height()) - world.y};
}

void UIDrawContext::DrawQuad(const Transform& transform, const Rect& local, const Texture& texture,
                             RectInt source, Color tint) const {
  if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
  const Vector3 origin = transform.position();
  const Vector3 scale = transform.lossyScale();
  // A negative scale swaps the edges, hence the min and max below. With a target 600 high, origin
  // y 100, scale 2 and local y from -10 to 10, the edges are 80 and 120, giving a top of 480 and a
  // height of 40.
  const float x0 = origin.x + scale.x * local.x, x1 = origin.x + scale.x * local.xMax();
  const float y0 = origin.y + scale.y * local.y, y1 = origin.y + scale.y * local.yMax();
  const float height = static_cast<float>(target_.height());
  const Rect dst{std::min(x0, x1), height - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
  // Written as a negation so that NaN sizes are rejected too.
  if (!(dst.width > 0 && dst.height > 0)) return;
  const Vector2 pivot = ToTarget(origin);
  // Flipping y reverses the sense of rotation, so the angle changes sign.
  const float angle = -transform.rotationZ();
  // Whatever the turn, no corner is farther from the pivot than this.
  const float reach = angle == 0
                          ? 0
                          : std::hypot(std::max(std::fabs(dst.x - pivot.x), std::fabs(dst.xMax() - pivot.x)),
                                       std::max(std::fabs(dst.y - pivot.y), std::fabs(dst.yMax() - pivot.y)));
  // A turned quad is tested by the square around its circle of reach, which may keep a quad that
  // is just off the target but never drops a visible one.
  const Rect bounds = angle == 0 ? dst : Rect{pivot.x - reach, pivot.y - reach, 2 * reach, 2 * reach};
  if (bounds.xMax() < 0 || bounds.yMax() < 0 || bounds.x > static_cast<float>(target_.width()) ||
      bounds.y > height)
    return;
  // The pivot is given relative to the top left corner of dst. Mirroring travels as flags because
  // dst itself has lost the sign of the scale.
  target_.DrawTexture(texture, {source, dst, angle, Vector2{pivot.x - dst.x, pivot.y - dst.y}, scale.x < 0,
                                scale.y < 0, tint});
}

void UIDrawContext::FillQuad(const Transform& transform, const Rect& local, Color tint) const {
  // Made on first use and shared by all contexts; if creation fails, the next call tries again.
  if (!white_) {
    const Color32 white{255, 255, 255, 255};
    white_ = engine::Image::FromPixels(1, 1, std::span<const Color32>(&white, 1), "ui-white");
  }
  if (Texture* texture = white_ ? TextureOf(*white_) : nullptr)
    DrawQuad(transform, local, *texture, {}, tint);
}

Texture* UIDrawContext::TextureOf(const engine::Image& image, TextureVariant variant) const {
  return target_.textures().Get(image, variant);
}

}  // namespace engine::UI
