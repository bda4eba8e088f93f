/*
 * Tests a screen point against the canvas drawing order and reports the graphics it hits, last
 * drawn first. Raycast builds a fresh order and keeps the hits that belong to this ray-caster,
 * while RaycastAll works on the caller's list and accepts any enabled ray-caster; both end in
 * RaycastItems. Hits are appended, so results already in the vector stay.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <limits>

#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine::UI {

void GraphicRaycaster::Raycast(EventSystems::PointerEventData& eventData,
                               std::vector<EventSystems::RaycastResult>& results) {
  RaycastItems(CanvasDrawOrder::Build(), eventData.position(), this, results);
}

// Screen canvases lie over anything a camera draws.
int GraphicRaycaster::sortOrderPriority() const { return std::numeric_limits<int>::max(); }
int GraphicRaycaster::renderOrderPriority() const { return std::numeric_limits<int>::max(); }

void GraphicRaycaster::RaycastAll(const std::vector<CanvasDrawItem>& items, Vector2 screenPoint,
                                  std::vector<EventSystems::RaycastResult>& results) {
  RaycastItems(items, screenPoint, nullptr, results);
}

void GraphicRaycaster::RaycastItems(const std::vector<CanvasDrawItem>& items, Vector2 screenPoint,
                                    const GraphicRaycaster* only,
                                    std::vector<EventSystems::RaycastResult>& results) {
  int found = 0;
  // The index is unsigned, so it is compared before it is decremented; the loop ends after item 0
  // and an empty list is skipped.
  for (std::size_t i = items.size(); i-- > 0;) {
    const CanvasDrawItem& item = items[i];
    GraphicRaycaster* module = item.raycaster;
    if (!module || !module->isActiveAndEnabled() || (only && module != only)) continue;
    if (!item.blocksRaycasts || !item.graphic->raycastTarget()) continue;
    if (item.clipped && !item.clip.Contains(screenPoint)) continue;
    if (!item.graphic->Raycast(screenPoint)) continue;
    EventSystems::RaycastResult hit;
    hit.gameObject = item.graphic->gameObject();
    hit.module = module;
    // index numbers the hits and depth keeps the drawing position: if items 4 and 1 are hit, they
    // get index 0, depth 4 and index 1, depth 1.
    hit.index = static_cast<float>(found++);
    hit.depth = static_cast<int>(i);
    hit.sortingLayer = item.sortingLayer;
    hit.sortingOrder = item.sortingOrder;
    hit.worldPosition = {screenPoint.x, screenPoint.y, 0};
    hit.screenPosition = screenPoint;
    results.push_back(hit);
  }
}

}  // namespace engine::UI
