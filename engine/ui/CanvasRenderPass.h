#pragma once
// Draws every active canvas over the world. While it lives it is one of
// the render system's overlay passes, so every full draw (the window's
// frame, a screenshot) ends with the interface. The interface is laid out
// against the size of the target being drawn (a screenshot larger than the
// window gets the layout a screen of that size would have) and laid out
// against the window again afterwards. Graphics are drawn in the canvases'
// order with their masks as clip rectangles and their canvas groups' alpha.

#include "engine/render/RenderSystem.h"

namespace engine {
class RenderTarget;
}

namespace engine::UI {

class CanvasRenderPass {
 public:
  // Drawn after the world's other overlay passes of lower order.
  static constexpr int kOverlayOrder = 1000;

  explicit CanvasRenderPass(RenderSystem& renderSystem, int order = kOverlayOrder);
  ~CanvasRenderPass();
  CanvasRenderPass(const CanvasRenderPass&) = delete;
  CanvasRenderPass& operator=(const CanvasRenderPass&) = delete;

  // Draws the interface into the target (what the pass does; usable without a render system).
  static void DrawAll(RenderTarget& target);

 private:
  void Draw(RenderTarget& target) { DrawAll(target); }

  RenderSystem& renderSystem_;
  RenderSystem::DrawPass pass_;
};

}  // namespace engine::UI
