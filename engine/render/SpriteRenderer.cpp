/*
 * Places a sprite in the world and sends it to the render target as one textured quad or as up to
 * nine patches. Place combines size, scale and mirroring for both bounds and Render, so the two
 * work from the same geometry. Render converts the result to target pixels, drops sprites that
 * cannot be seen before asking for a texture, and then picks the way of drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// The sprite as placed: size in world units after scale, and the mirroring and pivot that results.
struct Placement {
  float width = 0, height = 0;
  bool flipX = false, flipY = false;
  Vector2 pivot;  // 0..1 from the lower-left corner of the mirrored sprite
};

// Stretches one axis of a nine-slice: the two borders keep their size unless they do not fit together.
void SplitAxis(float total, float first, float second, float out[4]) {
  // With a total of 30 and borders of 20 and 40, shrink is 0.5: the borders become 10 and 20, the
  // cuts fall at 0, 10, 10 and 30, and the middle is empty.
  if (first + second > total && first + second > 0) {
    const float shrink = total / (first + second);
    first *= shrink;
    second *= shrink;
  }
  out[0] = 0;
  out[1] = first;
  out[2] = total - second;
  out[3] = total;
}
Placement Place(const Sprite& sprite, Vector2 size, Vector3 scale, bool flipX, bool flipY) {
  Placement p;
  p.width = size.x * std::fabs(scale.x);
  p.height = size.y * std::fabs(scale.y);
  // A negative scale mirrors as the flag does, so the two together cancel out.
  p.flipX = flipX != (scale.x < 0);
  p.flipY = flipY != (scale.y < 0);
  // Mirroring moves the pivot inside the sprite: 0.2 from the left edge becomes 0.8.
  p.pivot = {p.flipX ? 1 - sprite.pivot().x : sprite.pivot().x,
             p.flipY ? 1 - sprite.pivot().y : sprite.pivot().y};
  return p;
}
}  // namespace

Vector2 SpriteRenderer::size() const {
  // Both sides must be positive for the set size to count; otherwise the sprite's own size is
  // used.
  if (drawMode_ == SpriteDrawMode::Sliced && size_.x > 0 && size_.y > 0) return size_;
  return sprite_ ? sprite_->size() : Vector2{};
}

Rect SpriteRenderer::bounds() const {
  if (!sprite_ || !transform()) return {};
  const Transform* t = transform();
  const Placement p = Place(*sprite_, size(), t->lossyScale(), flipX_, flipY_);
  const Vector3 origin = t->position();
  const float r = t->rotationZ() * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const float xs[2] = {-p.pivot.x * p.width, (1 - p.pivot.x) * p.width};
  const float ys[2] = {-p.pivot.y * p.height, (1 - p.pivot.y) * p.height};
  // Starting from the infinities lets the first corner set all four limits, and after a turn any
  // corner may be the extreme one.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (float x : xs) {
    for (float y : ys) {
      const float wx = origin.x + x * c - y * s, wy = origin.y + x * s + y * c;
      minX = std::min(minX, wx);
      maxX = std::max(maxX, wx);
      minY = std::min(minY, wy);
      maxY = std::max(maxY, wy);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Render(const RenderContext& context) {
  if (!sprite_ || !sprite_->image()) return;
  const Transform* t = transform();
  const Camera& camera = context.camera;
  const float ppu = camera.pixelsPerUnit();
  const Placement p = Place(*sprite_, size(), t->lossyScale(), flipX_, flipY_);
  const float w = p.width * ppu, h = p.height * ppu;
  // Written so that a NaN size is rejected along with an empty one.
  if (!(w > 0 && h > 0) || color_.a <= 0) return;

  // Whatever the turn, no corner is farther from the pivot than the diagonal.
  const Vector2 at = camera.WorldToTargetPoint(t->position());
  // A 30 x 40 sprite has a reach of 50, so it is skipped at x = -51 but still drawn at x = -50.
  const float reach = std::hypot(w, h);
  RenderTarget& target = context.target;
  if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > static_cast<float>(target.width()) ||
      at.y - reach > static_cast<float>(target.height()))
    return;

  Texture* texture = target.textures().Get(*sprite_->image());
  if (!texture) return;

  // The pivot in pixels from the top-left corner of the destination (target y grows downwards).
  const Vector2 pivot{p.pivot.x * w, (1 - p.pivot.y) * h};
  const Rect dst{at.x - pivot.x, at.y - pivot.y, w, h};
  // The sign changes because world y grows upwards and target y downwards.
  const float angle = -t->rotationZ();
  const RectInt& src = sprite_->rect();
  const SpriteBorder& border = sprite_->border();

  if (drawMode_ == SpriteDrawMode::Simple || border.IsZero()) {
    target.DrawTexture(*texture, {src, dst, angle, pivot, p.flipX, p.flipY, color_});
    return;
  }

  // Nine patches, all turned about the same pivot so they stay joined.
  const Vector3 scale = t->lossyScale();
  // Target pixels per sprite pixel: at scale 2, with 50 camera pixels per unit and 100 sprite
  // pixels per unit, the factor is 1.
  const float kx = std::fabs(scale.x) * ppu / sprite_->pixelsPerUnit();
  const float ky = std::fabs(scale.y) * ppu / sprite_->pixelsPerUnit();
  float dx[4], dy[4];
  SplitAxis(w, border.left * kx, border.right * kx, dx);
  // Top goes first here, as in sy, since rows are counted downwards.
  SplitAxis(h, border.top * ky, border.bottom * ky, dy);
  const int sx[4] = {src.x, src.x + static_cast<int>(border.left),
                     src.xMax() - static_cast<int>(border.right), src.xMax()};
  const int sy[4] = {src.y, src.y + static_cast<int>(border.top),
                     src.yMax() - static_cast<int>(border.bottom), src.yMax()};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const RectInt patch{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      const float pw = dx[i + 1] - dx[i], ph = dy[j + 1] - dy[j];
      // The middle patches vanish when the borders use up the whole length.
      if (patch.IsEmpty() || pw <= 0 || ph <= 0) continue;
      // A mirrored patch changes sides but keeps its own texels: with w = 100 and cuts at 0, 10,
      // 80 and 100, the left patch lands at x = 90.
      const float x = p.flipX ? w - dx[i + 1] : dx[i];
      const float y = p.flipY ? h - dy[j + 1] : dy[j];
      const Rect piece{dst.x + x, dst.y + y, pw, ph};
      // The pivot is given from each piece's own corner, hence the subtraction.
      target.DrawTexture(*texture,
                         {patch, piece, angle, Vector2{pivot.x - x, pivot.y - y}, p.flipX, p.flipY, color_});
    }
  }
}

}  // namespace engine
