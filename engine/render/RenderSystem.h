#pragma once
// Draws the world into a render target: every enabled camera in depth order
// clears (or not) and draws the enabled renderers it sees, back to front,
// then the overlay passes (interface canvases, effects) draw on top in their
// order, and last the cameras draw the few renderers that go over the
// interface. Renderers are sorted by sorting layer, then order, then the moment
// they were enabled; sorting groups take part in that order as one unit
// whose members are sorted among themselves the same way.
//
// The engine keeps one render system for the whole run. Windowed runs draw
// every frame into the window's target; headless runs never draw per frame,
// only when a screenshot asks for it (ScreenCapture).

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Camera;
class Renderer;
class RenderTarget;

class RenderSystem {
 public:
  using DrawPass = Delegate<void(RenderTarget&)>;

  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The render system of the running engine; nullptr when there is none.
  static RenderSystem* Current();

  SortingLayers& sortingLayers() { return layers_; }

  // One full draw: world, then overlay passes.
  void Render(RenderTarget& target);

  // Adds a pass drawn after the world; lower orders first, equal orders in the order added.
  void AddOverlayPass(DrawPass pass, int order = 0);
  // Removes the last added pass equal to this one.
  void RemoveOverlayPass(const DrawPass& pass);
  std::size_t overlayPassCount() const { return passes_.size(); }

  // The enabled renderers in drawing order, back to front (the last one is on top).
  std::vector<Renderer*> SortedRenderers();
  // Renderers asked to draw during the last Render (each camera counts its own).
  int lastRenderedCount() const { return lastRendered_; }

 private:
  struct Pass {
    DrawPass pass;
    int order;
  };
  // The camera's renderers of one kind: under the interface (the camera clears first) or over it.
  void DrawCamera(RenderTarget& target, Camera& camera, const std::vector<Renderer*>& sorted,
                  bool overInterface);

  SortingLayers layers_;
  std::vector<Pass> passes_;
  int lastRendered_ = 0;
  bool reportedNoCamera_ = false;
  RenderSystem* previous_ = nullptr;
};

}  // namespace engine
