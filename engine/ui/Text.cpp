/*
 * Lays a label out in target pixels, keeps the result and paints it through a placement that
 * carries position, pivot, scale, turn and tint. Draw compares a key of everything the layout
 * depends on with the cached one and lays out again only on a difference; under best fit a search
 * first picks the size. The fit checks read the box and scale left by the last Draw, so they
 * answer false until one has laid the text out. The preferred size has a cache of its own and is
 * measured at scale 1, independent of drawing.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine::UI {

namespace {
// Canvas units to whole pixels: size 14 at scale 1.5 gives 21, and a result beyond the font's
// limits is clamped to them.
int PixelSize(int size, float scale) {
  return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)), Font::kMinSize,
                    Font::kMaxSize);
}
}  // namespace

TextSettings Text::SettingsAt(int pixelSize) const {
  TextSettings s;
  s.font = activeFont();
  s.fontSize = pixelSize;
  // Alpha goes in the tint when drawn, so a fade keeps the layout.
  s.color = {color().r, color().g, color().b, 1};
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  return s;
}

// Measures by building a full layout. The font is dereferenced here, so callers check activeFont()
// first.
bool Text::Fits(std::string_view text, int pixelSize, Vector2 box) const {
  TextSettings s = SettingsAt(pixelSize);
  // Truncation would drop the lines that don't fit, and the count below must include them.
  s.verticalOverflow = VerticalWrapMode::Overflow;
  const TextLayout layout = TextLayout::Build(text, s, box);
  // The line step is rounded to whole pixels: a line height of 20 with spacing 1.15 gives 23. Half
  // a pixel of slack below absorbs fractional boxes, so three lines of 20 still fit a box 59.6
  // high.
  const float step = std::round(static_cast<float>(s.font->LineHeight(pixelSize)) * lineSpacing_);
  float widest = 0;
  for (const TextRun& run : layout.runs()) widest = std::max(widest, run.rect.width);
  // A word broken in two does not count as fitting: best fit takes a smaller size that keeps it whole.
  return step * static_cast<float>(layout.lineCount()) <= box.y + 0.5f && widest <= box.x + 0.5f &&
         !layout.splitsWord();
}

// Judges the current text and settings against the size, scale and box of the last draw, so the
// answer describes the screen only while nothing has changed since.
bool Text::FitsAtDrawnSize() const {
  return cache_ && activeFont() &&
         Fits(text_, PixelSize(cache_->usedSize, cache_->key.scale), cache_->key.box);
}

bool Text::WouldFit(std::string_view candidate) const {
  if (!cache_ || !activeFont()) return false;
  const float scale = cache_->key.scale;
  const Vector2 box = cache_->key.box;
  // Best fit returns its lower limit even when that is too big, so the result still has to be
  // checked.
  const int used = bestFit_ ? BestFitSize(candidate, scale, box) : fontSize_;
  return Fits(candidate, PixelSize(used, scale), box);
}

// A binary search, which relies on every size below a fitting one fitting too. With limits 10 and
// 40 and 22 the largest that fits, it tries 25, 17, 21, 23 and 22. Limits given in the wrong order
// are swapped, and when nothing fits the smaller one is returned.
int Text::BestFitSize(std::string_view text, float scale, Vector2 box) const {
  // The largest size that fits, searched between the two limits.
  int lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
  int used = lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (Fits(text, PixelSize(mid, scale), box)) {
      used = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return used;
}

Vector2 Text::PreferredSize() const {
  if (!activeFont() || text_.empty()) return {};
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0;
  // Best fit and colour are held constant in this key, so changing them doesn't measure again. The
  // rectangle's width is included because wrapping depends on it.
  LayoutKey key{text_,
                activeFont().get(),
                fontSize_,
                alignment_,
                lineSpacing_,
                richText_,
                horizontalOverflow_,
                verticalOverflow_,
                false,
                0,
                0,
                0,
                0,
                0,
                1,
                Vector2{width, 0}};
  if (preferred_ && preferred_->key == key) return preferred_->size;
  const TextSettings s = SettingsAt(PixelSize(fontSize_, 1));
  Vector2 size = TextLayout::PreferredSize(text_, s);
  // Only the height changes here; the width stays that of the unwrapped text. The box has no
  // height, hence the overflow mode, and three wrapped lines with a step of 20 give 60. Without a
  // width to wrap at, the unwrapped height stands.
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap && width > 0) {
    TextSettings wrapped = s;
    wrapped.verticalOverflow = VerticalWrapMode::Overflow;
    const TextLayout layout = TextLayout::Build(text_, wrapped, {width, 0});
    const float step = std::round(static_cast<float>(s.font->LineHeight(s.fontSize)) * lineSpacing_);
    size.y = step * static_cast<float>(layout.lineCount());
  }
  preferred_ = Preferred{key, size};
  return size;
}

float Text::preferredWidth() const { return PreferredSize().x; }
float Text::preferredHeight() const { return PreferredSize().y; }

void Text::Draw(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  if (!activeFont()) {
    if (!reportedNoFont_)
      Console::LogWarning("Text " + gameObject()->Name() + " has no font and no default font is set");
    reportedNoFont_ = true;
    return;
  }
  const Color c = color();
  const Color tint = canvasRendererColor();
  // The three alphas multiply: 0.5 in the colour and 0.5 in the group give 0.25. An invisible
  // label returns before laying out, so the cache still describes an earlier draw.
  const float alpha = c.a * tint.a * context.groupAlpha();
  if (alpha <= 0) return;

  const float scale = context.canvasScale();
  const Rect r = rt->rect();
  const Vector2 box{r.width * scale, r.height * scale};
  // Alpha and the renderer's tint are left out because they are applied when painting; a fade
  // therefore never causes a new layout.
  const LayoutKey key{text_,
                      activeFont().get(),
                      fontSize_,
                      alignment_,
                      lineSpacing_,
                      richText_,
                      horizontalOverflow_,
                      verticalOverflow_,
                      bestFit_,
                      bestFitMin_,
                      bestFitMax_,
                      c.r,
                      c.g,
                      c.b,
                      scale,
                      box};
  if (!cache_ || !(cache_->key == key)) {
    const int used = bestFit_ ? BestFitSize(text_, scale, box) : fontSize_;
    // The used size is stored in canvas units, before scaling, as cachedFontSize() reports it.
    cache_ = Cached{key, TextLayout::Build(text_, SettingsAt(PixelSize(used, scale)), box), used};
  }

  const Transform* t = transform();
  const Vector3 lossy = t->lossyScale();
  TextPlacement placement;
  placement.position = context.ToTarget(t->position());
  // The pivot, measured from the box's top-left corner in box pixels.
  placement.pivot = {-r.x * scale, r.yMax() * scale};
  // The layout already contains the canvas scale, so it is divided out: a lossy scale of 2 on a
  // canvas of scale 2 draws at 1, and a popup shrunk to half draws at 0.5.
  placement.scale = {lossy.x / scale, lossy.y / scale};
  // Target y points down, which reverses the sense of the turn.
  placement.angle = -t->rotationZ();
  // Drawn first so that the text covers it. The placement is passed by value, so the outline's
  // changes don't reach the text.
  if (const Outline* outline = gameObject()->GetComponent<Outline>(); outline && outline->enabled())
    DrawOutline(context, *outline, placement, alpha);
  placement.tint = {tint.r, tint.g, tint.b, alpha};
  TextRenderer::Draw(context.target(), cache_->layout, placement);
}

// Paints the cached layout eight times around the text's position. Draw must have filled the cache
// before calling this.
void Text::DrawOutline(UIDrawContext& context, const Outline& outline, TextPlacement placement,
                       float alpha) const {
  const Color c = outline.effectColor();
  if (c.a * alpha <= 0) return;
  // The distance in target pixels, at least one so that a thin rim still shows on a small screen.
  const Vector3 lossy = transform()->lossyScale();
  // The sign of the distance is irrelevant because the directions are symmetric. A distance of 1
  // at lossy scale 0.5 would be half a pixel and becomes 1.
  const float dx = std::max(1.0f, std::fabs(outline.effectDistance().x * lossy.x));
  const float dy = std::max(1.0f, std::fabs(outline.effectDistance().y * lossy.y));
  placement.tint = {c.r, c.g, c.b, c.a * alpha};
  placement.solid = true;
  // Each offset starts from this saved position, so the copies don't drift.
  const Vector2 at = placement.position;
  constexpr float kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (const auto& d : kDirections) {
    placement.position = {at.x + d[0] * dx, at.y + d[1] * dy};
    TextRenderer::Draw(context.target(), cache_->layout, placement);
  }
}

}  // namespace engine::UI
