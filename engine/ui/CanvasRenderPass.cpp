/*
 * Registers a draw callback with the render system for its own lifetime and, when called, turns
 * the draw-order list into clipped, faded draws. The size override is set before the list is built
 * and dropped after the last draw, so layout and clips are in the target's pixels.
 */
#include "engine/ui/CanvasRenderPass.h"

#include <cmath>
#include <optional>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawContext.h"

namespace engine::UI {

namespace {
// A screen clip (y up) in target pixels, edges rounded as quads are.
RectInt ToTarget(const Rect& clip, float targetHeight) {
  // Edges are rounded rather than sizes, so clips that share an edge still share it afterwards. In
  // a target 100 high, a clip from y 10 to 30 gets top 70 and bottom 90.
  const int left = static_cast<int>(std::lround(clip.x));
  const int right = static_cast<int>(std::lround(clip.xMax()));
  const int top = static_cast<int>(std::lround(targetHeight - clip.yMax()));
  const int bottom = static_cast<int>(std::lround(targetHeight - clip.y));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

CanvasRenderPass::CanvasRenderPass(RenderSystem& renderSystem, int order)
    : renderSystem_(renderSystem),
      pass_(RenderSystem::DrawPass::Bind<&CanvasRenderPass::Draw>(this, "CanvasRenderPass")) {
  renderSystem_.AddOverlayPass(pass_, order);
}

CanvasRenderPass::~CanvasRenderPass() { renderSystem_.RemoveOverlayPass(pass_); }

void CanvasRenderPass::DrawAll(RenderTarget& target) {
  // Read before the override below, to tell at the end whether the layout must be redone.
  const Vector2 screen = Canvas::screenSize();
  const Vector2 size{static_cast<float>(target.width()), static_cast<float>(target.height())};
  const bool otherSize = screen != size;
  Canvas::SetScreenSizeOverride(size);
  const std::vector<CanvasDrawItem> items = CanvasDrawOrder::Build();

  UIDrawContext context(target);
  std::optional<RectInt> clip;
  for (const CanvasDrawItem& item : items) {
    if (!item.visible) continue;
    const std::optional<RectInt> wanted =
        item.clipped ? std::optional<RectInt>(ToTarget(item.clip, size.y)) : std::nullopt;
    // This loop holds at most one clip at a time, and consecutive items with the same clip share
    // one push.
    if (wanted != clip) {
      if (clip) target.PopClipRect();
      if (wanted) target.PushClipRect(*wanted);
      clip = wanted;
    }
    context.SetGroupAlpha(item.alpha);
    context.SetCanvasScale(item.canvasScale);
    Graphic* g = item.graphic;
    ExceptionReport::Guard([&] { g->Draw(context); }, g->gameObject()->Name(), g->TypeName(), "Draw");
  }
  if (clip) target.PopClipRect();

  Canvas::SetScreenSizeOverride(std::nullopt);
  // Positions read by the game between frames are the window's, not the screenshot's.
  if (otherSize) CanvasDrawOrder::UpdateLayout();
}

}  // namespace engine::UI
