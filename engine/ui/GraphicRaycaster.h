#pragma once
// The interface's ray-caster: finds the graphics of its canvas under a
// screen point, topmost first. A graphic is a candidate when it is drawn
// (active and enabled), is a touch target, no canvas group above it stops
// touches, and the point is inside its masks and on the graphic itself;
// the graphics of a canvas are served by the nearest ray-caster on or above
// it, so a disabled ray-caster makes its canvas ignore touches. Screen
// canvases come before every camera ray-caster, so the interface covers
// the play field.

#include <vector>

#include "engine/ui/BaseRaycaster.h"

namespace engine::UI {

struct CanvasDrawItem;

class GraphicRaycaster : public EventSystems::BaseRaycaster {
 public:
  void Raycast(EventSystems::PointerEventData& eventData,
               std::vector<EventSystems::RaycastResult>& results) override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  // Hits of every enabled graphic ray-caster in a drawing order, topmost first (one pass for all canvases).
  static void RaycastAll(const std::vector<CanvasDrawItem>& items, Vector2 screenPoint,
                         std::vector<EventSystems::RaycastResult>& results);

 private:
  static void RaycastItems(const std::vector<CanvasDrawItem>& items, Vector2 screenPoint,
                           const GraphicRaycaster* only, std::vector<EventSystems::RaycastResult>& results);
};

}  // namespace engine::UI
