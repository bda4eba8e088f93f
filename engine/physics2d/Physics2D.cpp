/*
 * Finds the colliders under a point and orders them by what the player sees on top. Screen queries
 * are turned into world queries, which filter the enabled colliders by layer and shape and then
 * sort the hits. Sorting takes the render system's current drawing order, reduces each collider to
 * one key and compares the keys, so the hierarchy is walked once per collider and not once per
 * comparison.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using DrawOrder = std::unordered_map<const Renderer*, std::size_t>;

// Holds what the comparison needs for one collider. The separate drawn flag is required because
// drawIndex is 0 both for the first renderer drawn and for a collider without a drawn renderer.
struct SortKey {
  Collider2D* collider;
  bool drawn;
  std::size_t drawIndex;  // of its highest renderer; later is on top
  float z;
  std::uint64_t stamp;
};

// Raises `highest` to the drawing position of each of the object's renderers that is drawn.
void CollectOwn(const GameObject* go, const DrawOrder& order, std::optional<std::size_t>& highest) {
  for (const auto& c : go->components()) {
    const auto* r = dynamic_cast<const Renderer*>(c.get());
    if (!r) continue;
    if (auto it = order.find(r); it != order.end()) highest = std::max(highest.value_or(0), it->second);
  }
}

// The same for every descendant, except those that are touch targets of their own.
void CollectBelow(const GameObject* go, const DrawOrder& order, std::optional<std::size_t>& highest) {
  for (const Transform* child : go->transform()->children()) {
    const GameObject* cgo = child->gameObject();
    // Skips the child's whole subtree, so a grandchild's renderers do not count for the outer
    // collider either.
    if (cgo->GetComponent<Collider2D>()) continue;
    CollectOwn(cgo, order, highest);
    CollectBelow(cgo, order, highest);
  }
}

SortKey KeyOf(Collider2D* collider, const DrawOrder& order) {
  const GameObject* go = collider->gameObject();
  std::optional<std::size_t> highest;
  CollectOwn(go, order, highest);
  // Descendants are consulted only when no renderer of the object itself is drawn. With its own
  // renderer at position 3 and a child's at 9, the key stays 3.
  if (!highest) CollectBelow(go, order, highest);
  return {collider, highest.has_value(), highest.value_or(0), collider->transform()->position().z,
          collider->creationStamp()};
}

// True when a is on top of b. Stamps differ between colliders, so two of them with equal drawing
// position and z still get a fixed order, whatever order they arrived in.
bool Above(const SortKey& a, const SortKey& b) {
  if (a.drawn != b.drawn) return a.drawn;
  if (a.drawn && a.drawIndex != b.drawIndex) return a.drawIndex > b.drawIndex;
  if (a.z != b.z) return a.z < b.z;
  return a.stamp > b.stamp;
}

}  // namespace

bool Physics2D::InMask(int layer, int layerMask) {
  // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
  // match no mask, not even kAllLayers. Mask 5 admits layers 0 and 2.
  if (layer < 0 || layer >= 32) return false;
  return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : Collider2D::allColliders())
    if (InMask(c->gameObject()->layer(), layerMask) && c->OverlapPoint(worldPoint)) hits.push_back(c);
  SortTopmostFirst(hits);
  return hits;
}

std::vector<Collider2D*> Physics2D::GetRayIntersectionAll(const Camera& camera, Vector2 screenPoint,
                                                          int layerMask) {
  const Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  return OverlapPointAll({world.x, world.y}, layerMask);
}

void Physics2D::SortTopmostFirst(std::vector<Collider2D*>& colliders) {
  // With fewer than two colliders there is nothing to order, which spares fetching the sorted
  // renderers.
  if (colliders.size() < 2) return;
  DrawOrder order;
  if (RenderSystem* render = RenderSystem::Current()) {
    const std::vector<Renderer*> sorted = render->SortedRenderers();
    for (std::size_t i = 0; i < sorted.size(); ++i) order.emplace(sorted[i], i);
  }
  std::vector<SortKey> keys;
  keys.reserve(colliders.size());
  for (Collider2D* c : colliders) keys.push_back(KeyOf(c, order));
  std::sort(keys.begin(), keys.end(), Above);
  for (std::size_t i = 0; i < keys.size(); ++i) colliders[i] = keys[i].collider;
}

}  // namespace engine
