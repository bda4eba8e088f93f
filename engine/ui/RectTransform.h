#pragma once
// The rectangle of an interface element, placed against its parent's
// rectangle: two anchors (fractions of the parent's rectangle), a pivot
// (a fraction of its own rectangle), the pivot's offset from the anchors'
// reference point (anchoredPosition) and the size beyond the anchors'
// span (sizeDelta). Offsets give the same placement as the distances of the
// lower-left and upper-right corners from their anchors. Interface space
// has y up; under a screen canvas one world unit is one screen pixel.
//
// The component lives beside the object's Transform, which keeps the local
// position, scale and turn the element is drawn with: whenever the
// rectangle is laid out, the pivot's place in the parent becomes the
// Transform's local position. Someone moving the Transform directly (a
// tween, a template setting a local position) is taken over as the new
// anchoredPosition the next time the element is read or laid out, so both
// ways of placing an element work. A new element whose Transform still sits
// at its parent's origin starts with an anchored position of zero (at its
// anchors), as one built in code expects.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

namespace UI {
class CanvasDrawOrder;
class LayoutGroup;
class LayoutRebuilder;
}  // namespace UI
class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The anchored position with the Transform's local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
  // Lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  // Upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in its own space: (x, y) is the lower-left corner relative to the pivot.
  Rect rect() const;
  // Corners in world space, in the order lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Corners in its own space, same order.
  std::array<Vector3, 4> GetLocalCorners() const;

  // Makes the rectangle this long on the axis, keeping the anchors (and the pivot where it is).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of the parent, inset from it, with this length across that edge.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Sibling order, which is drawing order (later siblings are drawn on top).
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);
  int GetSiblingIndex() const;

  // The parent's rect transform, or nullptr.
  RectTransform* parentRect() const;
  // Lays out this element and its ancestors now, so the Transform's world position is current.
  void ForceUpdateRectTransforms();

 private:
  friend class Canvas;
  friend class UI::CanvasDrawOrder;
  friend class UI::LayoutGroup;
  friend class UI::LayoutRebuilder;

  // The parent's rectangle in the parent's space (empty without a rect transform parent).
  Rect ParentRect() const;
  Rect RectIn(const Rect& parent) const;
  Vector2 AnchorReference(const Rect& parent) const;
  // Takes over a local position someone else wrote since the last layout (the parent's rectangle if known).
  void Absorb(const Rect* parent = nullptr) const;
  void Absorb(const Rect* parent, const Canvas* driving) const;
  void AbsorbFrom(Transform& transform, const Rect* parent) const;
  // Writes the local position from the anchored position against the parent's rectangle.
  void Apply(const Rect& parent);
  void Apply(const Rect& parent, const Canvas* driving);
  void ApplyTo(Transform& transform, const Rect& parent);
  // The layout pass: brings the local position up to date against a known parent rectangle; returns rect.
  Rect LayOut(const Rect& parent);
  // The same, told which canvas component its object carries (GetComponent<Canvas>), if any.
  Rect LayOut(const Rect& parent, Canvas* ownCanvas);
  // A root canvas sizes and places its own rectangle to cover the screen.
  void DriveAsRoot(Vector2 size, Vector3 worldCenter, float scale);
  Canvas* DrivingCanvas() const;
  static Canvas* DrivingCanvas(Canvas* ownCanvas);
  // Layout groups place their children: anchors, anchored position and size at once.
  void SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                 const Rect& parent);
  std::array<Vector3, 4> CornersInWorld(const Rect& r) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_{};
  // What the last layout wrote, to notice writes made by others.
  mutable bool tracked_ = false;
  mutable Vector2 lastLocal_{};
  mutable Vector2 lastReference_{};
  mutable const Transform* lastParent_ = nullptr;
};

}  // namespace engine
