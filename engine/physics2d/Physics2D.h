#pragma once
// Point queries against the enabled 2D colliders: which colliders on the
// layers of a mask contain a world point, topmost first.
//
// Topmost means drawn on top. A collider's object is drawn by its own
// enabled renderers, or, when it has none, by the renderers of its
// descendants (a child that has a collider of its own is a separate target
// and does not lend its pictures). Of two drawn objects the one whose
// highest renderer comes later in the render system's drawing order
// (sorting layer, order, sorting groups, then the moment it was enabled) is
// on top. A drawn object is above one drawn by nothing. Among the others,
// and between colliders of the same picture, the smaller world z (nearer the
// camera, which looks along +z) is on top, then the collider made later.
// Without a running render system nothing counts as drawn.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Collider2D;

class Physics2D {
 public:
  // One bit per object layer (bit n for layer n); every layer.
  static constexpr int kAllLayers = -1;

  static bool InMask(int layer, int layerMask);

  // The topmost collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = kAllLayers);
  // Every collider containing the point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint, int layerMask = kAllLayers);
  // The colliders under a screen point (pixels, origin lower-left, y up) as the camera sees it, topmost
  // first.
  static std::vector<Collider2D*> GetRayIntersectionAll(const Camera& camera, Vector2 screenPoint,
                                                        int layerMask = kAllLayers);
  // Puts colliders in topmost-first order (the rule above).
  static void SortTopmostFirst(std::vector<Collider2D*>& colliders);
};

}  // namespace engine
