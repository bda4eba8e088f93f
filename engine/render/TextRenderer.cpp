/*
 * Draws each run of a finished layout as one textured quad, mapping box pixels to target pixels
 * about the pivot.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

void TextRenderer::Draw(RenderTarget& target, const TextLayout& layout, const TextPlacement& placement) {
  if (!layout.font() || placement.tint.a <= 0) return;
  const Vector2 at = placement.position, pivot = placement.pivot, s = placement.scale;
  if (s.x == 0 || s.y == 0) return;
  for (const TextRun& run : layout.runs()) {
    Texture* texture = target.texts().Get(*layout.font(), layout.fontSize(), run.text);
    if (!texture) continue;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float x0 = at.x + s.x * (run.rect.x - pivot.x), x1 = at.x + s.x * (run.rect.x + w - pivot.x);
    const float y0 = at.y + s.y * (run.rect.y - pivot.y), y1 = at.y + s.y * (run.rect.y + h - pivot.y);
    // A negative scale swaps the edges: with at.x 100, scale -2, pivot 0 and a run at 10 of width
    // 20, x0 is 80 and x1 is 40, giving x 40 and width 40. The flip flags then mirror the picture.
    const Rect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    const Color own = placement.solid ? Color::White() : run.color;
    const Color tint{own.r * placement.tint.r, own.g * placement.tint.g, own.b * placement.tint.b,
                     own.a * placement.tint.a};
    // The pivot is given relative to each quad's own corner, so every run turns about the same
    // target point.
    target.DrawTexture(
        *texture, {{}, dst, placement.angle, Vector2{at.x - dst.x, at.y - dst.y}, s.x < 0, s.y < 0, tint});
  }
}

}  // namespace engine
