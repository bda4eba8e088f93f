#pragma once
// Lays out every active canvas against the current screen and lists the
// graphics they draw, in drawing order: canvases by sorting layer, sorting
// order and the moment they were enabled (a nested canvas that overrides
// sorting takes its own place; one that does not draws with its parent);
// inside a canvas, parents before children and siblings in order. Each
// entry carries what it inherits from above: the alpha and touch settings
// of canvas groups, the clip of masks and the ray-caster that serves it.
// Drawing walks the list forwards, touch queries walk it backwards, so
// what is drawn on top is what a touch reaches.
//
// Laying out brings every rect transform's local position up to date (a
// root canvas sized to the screen first, layout groups placing their
// children, size fitters sizing their objects), so building the list is
// also how positions are made current each frame.

#include <vector>

#include "engine/render/Rect.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace engine::UI {

class Graphic;
class GraphicRaycaster;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;
  Canvas* sortRoot = nullptr;             // the canvas whose place in the order it is drawn at
  GraphicRaycaster* raycaster = nullptr;  // the nearest on or above its canvas; nullptr: not touchable
  float alpha = 1;                        // canvas groups above it
  float canvasScale = 1;                  // screen pixels per canvas unit
  bool blocksRaycasts = true;
  bool visible = true;  // false for a mask's own hidden graphic
  bool clipped = false;
  Rect clip;  // screen pixels, y up, when clipped
  int sortingLayer = 0;
  int sortingOrder = 0;
};

class CanvasDrawOrder {
 public:
  static std::vector<CanvasDrawItem> Build();
  // Only the layout, nothing listed.
  static void UpdateLayout();

 private:
  struct State;
  // Lays out every active canvas in drawing order, listing the graphics into items when given.
  static void Walk(std::vector<CanvasDrawItem>* items);
  static void Visit(Transform* t, State state, const Rect& parentRect, bool isSortRoot,
                    std::vector<CanvasDrawItem>* items);
  static State InheritedState(const Canvas& sortRoot);
};

}  // namespace engine::UI
