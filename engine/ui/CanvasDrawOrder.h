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
//
// What the walk visits (the sort roots in order, and below each the active
// objects in hierarchy order with the parts that matter: rect transform,
// size fitter, layout group, canvas groups, mask, graphic, ray-caster)
// changes only with the hierarchy and the components, while the layout runs
// every frame. So the visit is kept as a flat list per sort root; each pass
// runs over the lists doing the layout (and the listing) alone, in the same
// order as a full walk. The objects are watched (GameObject's structure
// watch, one part per sort root): a change below one root rebuilds that
// root's list alone (income numbers come and go under their own canvas
// every few frames); a change to a canvas, its sorting or anything above a
// canvas, or a root's sorting layer value moving, rebuilds them all.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace engine::UI {

class ContentSizeFitter;
class Graphic;
class GraphicRaycaster;
class LayoutGroup;
class Mask;

// The components of one object that the pass uses, as it finds them when it lists the object.
struct CanvasObjectParts {
  RectTransform* rect = nullptr;
  Canvas* firstCanvas = nullptr;  // enabled or not: the one GetComponent<Canvas> would find
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* group = nullptr;
  GraphicRaycaster* raycaster =
      nullptr;  // counted even when disabled: it then makes its canvas ignore touches
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  bool rectMask = false;
};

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
  // What an object hands down to the objects below it.
  struct State {
    Canvas* sortRoot = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    float alpha = 1;
    float canvasScale = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
    int sortingLayer = 0;
    int sortingOrder = 0;
  };
  // One visited object and the parts of it the pass uses.
  struct Node : CanvasObjectParts {
    int parent = -1;  // index of the parent's node, -1 for the sort root itself
    Transform* transform = nullptr;
    std::uint32_t groupsBegin = 0, groupsEnd = 0;  // its enabled canvas groups, in its root's groups
  };
  // A canvas drawn at its own place in the order, and the objects its walk visits, parents first.
  struct Root {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    int layer = 0;
    int order = 0;
    std::uint64_t rootStamp = 0;
    int nesting = 0;  // enabled canvases above it
    std::uint64_t stamp = 0;
    std::vector<Node> nodes;
    std::vector<CanvasGroup*> groups;
  };

  // Lays out every active canvas in drawing order, listing the graphics into items when given.
  static void Walk(std::vector<CanvasDrawItem>* items);
  // Brings the lists up to date with the hierarchy.
  static void Refresh();
  static void Rebuild();
  static void Collect(Root& root, std::uint32_t part);
  static void Collect(Root& root, std::uint32_t part, Transform* t, int parent, bool isSortRoot);
  static State InheritedState(const Canvas& sortRoot);
  static constexpr std::size_t kPrefetchAhead = 6;
  static void Prefetch(const Node& n);

  static inline std::vector<Root> roots_;
  static inline bool built_ = false;
  static inline bool walking_ = false;
  static inline std::uint64_t builtStructure_ = 0;
  static inline std::uint64_t builtCanvases_ = 0;
  // Per pass: each node's own rectangle and the state its children inherit.
  static inline std::vector<Rect> rects_;
  static inline std::vector<State> states_;
};

}  // namespace engine::UI
