#pragma once
// The base of every component that draws into the world (sprites now,
// particles and world text later): its sorting layer and order, and the
// draw call the render system makes once per camera that sees its object's
// layer. While enabled in an active object it is listed for drawing.
// Subclasses that override OnEnable or OnDisable must call these versions.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class RenderTarget;

struct RenderContext {
  RenderTarget& target;
  const Camera& camera;
};

class Renderer : public Component {
 public:
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // When it was last enabled; of two renderers that sort alike, the earlier one is drawn first.
  std::uint64_t submissionStamp() const { return stamp_; }
  // Drawn after the interface (the overlay passes) by the same cameras, in the same order among its
  // kind: for a world piece that points at the interface, such as a tutorial's finger over a popup.
  bool drawsOverInterface() const { return overInterface_; }
  void SetDrawsOverInterface(bool over) { overInterface_ = over; }

  // Draws itself as the context's camera sees it.
  virtual void Render(const RenderContext& context) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayerName_{"Default"};
  int sortingOrder_ = 0;
  std::uint64_t stamp_ = 0;
  bool overInterface_ = false;
};

}  // namespace engine
