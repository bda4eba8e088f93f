#include "engine/ui/CanvasDrawOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Rect Bounds(const std::array<Vector3, 4>& corners) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// What one object carries that the pass cares about.
struct Parts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  Canvas* firstCanvas = nullptr;  // enabled or not: the one GetComponent<Canvas> would find
  GraphicRaycaster* raycaster = nullptr;
  Graphic* graphic = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* group = nullptr;
  Mask* mask = nullptr;
  bool rectMask = false;
  std::vector<CanvasGroup*> groups;
};

// The part a component plays in the pass follows from its class alone, so it is worked out once per
// class; each role's class derives from Component, so the cast back down is a static one.
enum class Role : std::ptrdiff_t {
  None,
  Rect,
  Raycaster,
  Graphic,
  Canvas,
  Group,
  Layout,
  Fitter,
  Mask,
  RectMask
};
struct RoleKey;

Role RoleOf(Component* c) {
  return static_cast<Role>(c->ClassFact<RoleKey>([c] {
    Role role = Role::None;
    if (c->As<RectTransform>())
      role = Role::Rect;
    else if (c->As<GraphicRaycaster>())
      role = Role::Raycaster;
    else if (c->As<Graphic>())
      role = Role::Graphic;
    else if (c->As<Canvas>())
      role = Role::Canvas;
    else if (c->As<CanvasGroup>())
      role = Role::Group;
    else if (c->As<LayoutGroup>())
      role = Role::Layout;
    else if (c->As<ContentSizeFitter>())
      role = Role::Fitter;
    else if (c->As<Mask>())
      role = Role::Mask;
    else if (c->As<RectMask2D>())
      role = Role::RectMask;
    return static_cast<std::ptrdiff_t>(role);
  }));
}

Parts PartsOf(const GameObject& go) {
  Parts p;
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    const Role role = RoleOf(c);
    if (role == Role::None) continue;
    if (role == Role::Canvas && !p.firstCanvas && !c->IsDestroying()) p.firstCanvas = static_cast<Canvas*>(c);
    if (role == Role::Rect) {
      p.rect = static_cast<RectTransform*>(c);
      continue;
    }
    // A raycaster counts even when disabled: it then makes its canvas ignore touches.
    if (role == Role::Raycaster) {
      p.raycaster = static_cast<GraphicRaycaster*>(c);
      continue;
    }
    if (!c->enabled()) continue;
    switch (role) {
      case Role::Graphic:
        if (!p.graphic) p.graphic = static_cast<Graphic*>(c);
        break;
      case Role::Canvas:
        p.canvas = static_cast<Canvas*>(c);
        break;
      case Role::Group:
        p.groups.push_back(static_cast<CanvasGroup*>(c));
        break;
      case Role::Layout:
        p.group = static_cast<LayoutGroup*>(c);
        break;
      case Role::Fitter:
        p.fitter = static_cast<ContentSizeFitter*>(c);
        break;
      case Role::Mask:
        p.mask = static_cast<Mask*>(c);
        break;
      case Role::RectMask:
        p.rectMask = true;
        break;
      default:
        break;
    }
  }
  return p;
}
}  // namespace

struct CanvasDrawOrder::State {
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

CanvasDrawOrder::State CanvasDrawOrder::InheritedState(const Canvas& sortRoot) {
  State s;
  bool groupsDone = false;
  for (const Transform* t = sortRoot.transform()->parent(); t; t = t->parent()) {
    const Parts p = PartsOf(*t->gameObject());
    if (!s.raycaster && p.raycaster) s.raycaster = p.raycaster;
    for (const CanvasGroup* g : p.groups) {
      if (groupsDone) break;
      s.alpha *= g->alpha();
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
    }
    for (const CanvasGroup* g : p.groups) groupsDone = groupsDone || g->ignoreParentGroups();
  }
  return s;
}

void CanvasDrawOrder::Visit(Transform* t, State s, const Rect& parentRect, bool isSortRoot,
                            std::vector<CanvasDrawItem>* items) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf() || go->IsDestroying()) return;
  const Parts p = PartsOf(*go);
  // A nested canvas with its own sorting is drawn at its own place in the order.
  if (!isSortRoot && p.canvas && p.canvas->overrideSorting()) return;

  if (p.fitter && p.rect) p.fitter->Fit(parentRect);
  const Rect own = p.rect ? p.rect->LayOut(parentRect, p.firstCanvas) : Rect{};
  if (p.raycaster) s.raycaster = p.raycaster;
  for (const CanvasGroup* g : p.groups) {
    if (g->ignoreParentGroups()) {
      s.alpha = g->alpha();
      s.blocksRaycasts = g->blocksRaycasts();
    } else {
      s.alpha *= g->alpha();
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
    }
  }
  if ((p.mask || p.rectMask) && p.rect) {
    const Rect mine = Bounds(p.rect->CornersInWorld(own));
    s.clip = s.clipped ? Intersect(s.clip, mine) : mine;
    s.clipped = true;
  }
  if (items && p.graphic) {
    CanvasDrawItem item;
    item.graphic = p.graphic;
    item.sortRoot = s.sortRoot;
    item.raycaster = s.raycaster;
    item.alpha = s.alpha;
    item.canvasScale = s.canvasScale;
    item.blocksRaycasts = s.blocksRaycasts;
    item.visible = !(p.mask && !p.mask->showMaskGraphic());
    item.clipped = s.clipped;
    item.clip = s.clip;
    item.sortingLayer = s.sortingLayer;
    item.sortingOrder = s.sortingOrder;
    items->push_back(item);
  }
  if (p.group) p.group->ArrangeChildren(own);
  for (Transform* child : t->children()) Visit(child, s, own, false, items);
}

std::vector<CanvasDrawItem> CanvasDrawOrder::Build() {
  std::vector<CanvasDrawItem> items;
  Walk(&items);
  return items;
}

// Only the layout: the same walk, listing nothing.
void CanvasDrawOrder::UpdateLayout() { Walk(nullptr); }

void CanvasDrawOrder::Walk(std::vector<CanvasDrawItem>* items) {
  struct Root {
    Canvas* canvas;
    int layer;
    int order;
    std::uint64_t rootStamp;
    int nesting;
    std::uint64_t stamp;
  };
  std::vector<Root> roots;
  for (Canvas* c : Canvas::allCanvases()) {
    if (!c->isActiveAndEnabled()) continue;
    const bool isRoot = c->isRootCanvas();
    if (!isRoot && !c->overrideSorting()) continue;
    int nesting = 0;
    for (const Transform* t = c->transform()->parent(); t; t = t->parent())
      if (const Canvas* above = t->gameObject()->GetComponent<Canvas>(); above && above->enabled()) ++nesting;
    roots.push_back({c, c->sortingLayerValue(), c->sortingOrder(), c->rootCanvas()->enableStamp(), nesting,
                     c->enableStamp()});
  }
  // Ties go to the older root, and inside one root the parent canvas before the canvases nested in it.
  std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    return std::tie(a.layer, a.order, a.rootStamp, a.nesting, a.stamp) <
           std::tie(b.layer, b.order, b.rootStamp, b.nesting, b.stamp);
  });

  for (const Root& root : roots) {
    Canvas& canvas = *root.canvas;
    State s = root.nesting == 0 ? State{} : InheritedState(canvas);
    s.sortRoot = &canvas;
    s.canvasScale = canvas.scaleFactor();
    s.sortingLayer = root.layer;
    s.sortingOrder = root.order;
    RectTransform* rt = canvas.rectTransform();
    Rect parentRect{};
    if (rt && root.nesting > 0) {
      // Its parents may not have been laid out yet in this pass.
      rt->ForceUpdateRectTransforms();
      parentRect = rt->ParentRect();
    }
    Visit(canvas.transform(), s, parentRect, true, items);
  }
}

}  // namespace engine::UI
