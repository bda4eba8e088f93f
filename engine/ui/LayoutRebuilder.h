#pragma once
// Lays out one subtree at once, outside the canvas pass: size fitters from
// the deepest up (so a parent sees its children's new sizes), then layout
// groups and positions from the top down. A scroll view uses it before
// measuring its content; game code may call it after filling a list.

#include "engine/render/Rect.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace engine::UI {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);

 private:
  static void FitUpwards(Transform* t);
  static void PlaceDownwards(Transform* t, const Rect& parentRect);
};

}  // namespace engine::UI
