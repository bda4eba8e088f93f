#include "engine/ui/CanvasDrawOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/core/Console.h"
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

// What one object carries that the pass cares about: what a listed node keeps, its own enabled canvas
// and its enabled canvas groups.
struct Parts : CanvasObjectParts {
  Canvas* canvas = nullptr;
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

std::vector<CanvasDrawItem> CanvasDrawOrder::Build() {
  std::vector<CanvasDrawItem> items;
  Walk(&items);
  return items;
}

// Only the layout: the same walk, listing nothing.
void CanvasDrawOrder::UpdateLayout() { Walk(nullptr); }

void CanvasDrawOrder::Refresh() {
  bool everything =
      !built_ || builtCanvases_ != Canvas::changeStamp() || GameObject::StructureChangedEverywhere();
  // A sorting layer's value belongs to the render system, which may have changed under the canvases.
  for (std::size_t i = 0; i < roots_.size() && !everything; ++i)
    everything = roots_[i].canvas->sortingLayerValue() != roots_[i].layer;
  if (everything) {
    Rebuild();
    return;
  }
  if (builtStructure_ == GameObject::StructureStamp()) return;
  builtStructure_ = GameObject::StructureStamp();
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (GameObject::StructureChanged(static_cast<std::uint32_t>(i)))
      Collect(roots_[i], static_cast<std::uint32_t>(i));
  GameObject::ClearStructureChanges();
}

void CanvasDrawOrder::Rebuild() {
  builtStructure_ = GameObject::StructureStamp();
  builtCanvases_ = Canvas::changeStamp();
  roots_.clear();
  for (Canvas* c : Canvas::allCanvases()) {
    if (!c->isActiveAndEnabled()) continue;
    const bool isRoot = c->isRootCanvas();
    if (!isRoot && !c->overrideSorting()) continue;
    Root root;
    root.canvas = c;
    root.layer = c->sortingLayerValue();
    root.order = c->sortingOrder();
    root.rootStamp = c->rootCanvas()->enableStamp();
    for (const Transform* t = c->transform()->parent(); t; t = t->parent())
      if (const Canvas* above = t->gameObject()->GetComponent<Canvas>(); above && above->enabled())
        ++root.nesting;
    root.stamp = c->enableStamp();
    roots_.push_back(std::move(root));
  }
  // Ties go to the older root, and inside one root the parent canvas before the canvases nested in it.
  std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) {
    return std::tie(a.layer, a.order, a.rootStamp, a.nesting, a.stamp) <
           std::tie(b.layer, b.order, b.rootStamp, b.nesting, b.stamp);
  });
  GameObject::BeginStructureWatch(roots_.size());
  // Which canvases are roots, and how deep they nest, follows from the objects above them: a change
  // there concerns every list.
  for (Canvas* c : Canvas::allCanvases())
    for (Transform* t = c->transform(); t; t = t->parent())
      t->gameObject()->WatchPlace(GameObject::kEveryPart);
  for (std::size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i], static_cast<std::uint32_t>(i));
  built_ = true;
}

void CanvasDrawOrder::Collect(Root& root, std::uint32_t part) {
  root.rect = root.canvas->rectTransform();
  root.nodes.clear();
  root.groups.clear();
  Collect(root, part, root.canvas->transform(), -1, true);
}

void CanvasDrawOrder::Collect(Root& root, std::uint32_t part, Transform* t, int parent, bool isSortRoot) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf() || go->IsDestroying()) return;
  const Parts p = PartsOf(*go);
  // A nested canvas with its own sorting is drawn at its own place in the order.
  if (!isSortRoot && p.canvas && p.canvas->overrideSorting()) return;
  go->WatchPlace(part);
  go->WatchContents(part);
  Node n;
  n.parent = parent;
  n.transform = t;
  static_cast<CanvasObjectParts&>(n) = p;
  n.groupsBegin = static_cast<std::uint32_t>(root.groups.size());
  root.groups.insert(root.groups.end(), p.groups.begin(), p.groups.end());
  n.groupsEnd = static_cast<std::uint32_t>(root.groups.size());
  const int index = static_cast<int>(root.nodes.size());
  root.nodes.push_back(n);
  for (Transform* child : t->children()) Collect(root, part, child, index, false);
}

// The objects of a pass lie scattered over the heap and are cold by the time the pass runs; asking for
// the next ones early lets their loads overlap instead of waiting for each in turn.
void CanvasDrawOrder::Prefetch(const Node& n) {
  const char* t = reinterpret_cast<const char*>(n.transform);
  __builtin_prefetch(t, 1);
  __builtin_prefetch(t + sizeof(Transform) - 1, 1);
  if (const RectTransform* r = n.rect) {
    __builtin_prefetch(&r->anchorMin_, 1);
    __builtin_prefetch(&r->lastParent_, 1);
  }
}

void CanvasDrawOrder::Walk(std::vector<CanvasDrawItem>* items) {
  if (walking_) {
    // Nothing the pass calls lays out again; if something ever did, the list it walks must not change.
    Console::LogError("CanvasDrawOrder: a layout was asked for while one was running; skipped");
    return;
  }
  Refresh();
  struct Running {
    Running() { walking_ = true; }
    ~Running() { walking_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running;
  for (const Root& root : roots_) {
    rects_.resize(root.nodes.size());
    if (items) states_.resize(root.nodes.size());
    Canvas& canvas = *root.canvas;
    State rootState;
    if (items) {
      if (root.nesting > 0) rootState = InheritedState(canvas);
      rootState.sortRoot = &canvas;
      rootState.canvasScale = canvas.scaleFactor();
      rootState.sortingLayer = root.layer;
      rootState.sortingOrder = root.order;
    }
    Rect parentRect{};
    if (root.rect && root.nesting > 0) {
      // Its parents may not have been laid out yet in this pass.
      root.rect->ForceUpdateRectTransforms();
      parentRect = root.rect->ParentRect();
    }
    const std::size_t count = root.nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kPrefetchAhead < count) Prefetch(root.nodes[i + kPrefetchAhead]);
      const Node& n = root.nodes[i];
      const std::size_t up = static_cast<std::size_t>(n.parent);
      const Rect parent = n.parent < 0 ? parentRect : rects_[up];
      if (n.fitter && n.rect) n.fitter->Fit(parent);
      const Rect own = n.rect ? n.rect->LayOut(parent, n.firstCanvas) : Rect{};
      rects_[i] = own;
      if (items) {
        State s = n.parent < 0 ? rootState : states_[up];
        if (n.raycaster) s.raycaster = n.raycaster;
        for (std::uint32_t g = n.groupsBegin; g < n.groupsEnd; ++g) {
          const CanvasGroup* group = root.groups[g];
          if (group->ignoreParentGroups()) {
            s.alpha = group->alpha();
            s.blocksRaycasts = group->blocksRaycasts();
          } else {
            s.alpha *= group->alpha();
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts();
          }
        }
        if ((n.mask || n.rectMask) && n.rect) {
          const Rect mine = Bounds(n.rect->CornersInWorld(own));
          s.clip = s.clipped ? Intersect(s.clip, mine) : mine;
          s.clipped = true;
        }
        states_[i] = s;
        if (n.graphic) {
          CanvasDrawItem item;
          item.graphic = n.graphic;
          item.sortRoot = s.sortRoot;
          item.raycaster = s.raycaster;
          item.alpha = s.alpha;
          item.canvasScale = s.canvasScale;
          item.blocksRaycasts = s.blocksRaycasts;
          item.visible = !(n.mask && !n.mask->showMaskGraphic());
          item.clipped = s.clipped;
          item.clip = s.clip;
          item.sortingLayer = s.sortingLayer;
          item.sortingOrder = s.sortingOrder;
          items->push_back(item);
        }
      }
      if (n.group) n.group->ArrangeChildren(own);
    }
  }
}

}  // namespace engine::UI
