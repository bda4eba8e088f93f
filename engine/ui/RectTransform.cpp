/*
 * Keeps an element's anchored position and its Transform's local position in step. A layout first
 * absorbs a position written by others, then applies the anchored position against the parent's
 * rectangle and records what it wrote, which is how the next pass notices outside moves. Setters
 * that change anchors or pivot follow the same order. Rectangles are computed on demand up the
 * parent chain, and an element driven by its root canvas skips both steps.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Canvas* RectTransform::DrivingCanvas() const {
  return gameObject() ? DrivingCanvas(gameObject()->GetComponent<Canvas>()) : nullptr;
}

// Only an active, enabled root canvas drives its own rectangle; with any other canvas the element
// is placed against its parent as usual.
Canvas* RectTransform::DrivingCanvas(Canvas* ownCanvas) {
  return ownCanvas && ownCanvas->isActiveAndEnabled() && ownCanvas->isRootCanvas() ? ownCanvas : nullptr;
}

Rect RectTransform::ParentRect() const {
  if (Canvas* canvas = DrivingCanvas()) {
    canvas->UpdateRootRect();
    // Against an empty parent the anchors' span is zero, so RectIn returns a rectangle of exactly
    // sizeDelta.
    return {};
  }
  const Transform* t = transform();
  if (!t || !t->parent()) return {};
  const RectTransform* parent = t->parent()->gameObject()->GetComponent<RectTransform>();
  return parent ? parent->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  // A parent 800 wide with anchors 0.25 and 0.75 and a sizeDelta of 20 gives 400 + 20 = 420; a
  // pivot of 0.5 then puts the left edge at -210.
  const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // The pivot picks a point between the anchors. For a parent from -400 to 400, anchors 0.25 and
  // 0.75 and pivot 0 give -400 + 800 * 0.25 = -200.
  return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Absorb(const Rect* parent) const { Absorb(parent, DrivingCanvas()); }

void RectTransform::Absorb(const Rect* parent, const Canvas* driving) const {
  Transform* t = transform();
  if (!t || driving) return;
  AbsorbFrom(*t, parent);
}

void RectTransform::AbsorbFrom(Transform& transform, const Rect* parent) const {
  Transform* t = &transform;
  const Vector3 p = t->localPosition();
  const Vector2 local{p.x, p.y};
  if (tracked_ && t->parent() == lastParent_) {
    if (local != lastLocal_) {
      // The move is measured from the reference it was placed with: a last reference of 50 and a
      // local position of 80 give 30. A parent resized since then is left to ApplyTo, which
      // computes a fresh reference.
      anchoredPosition_ = local - lastReference_;
      lastLocal_ = local;
    }
    return;
  }
  const Vector2 reference = AnchorReference(parent ? *parent : ParentRect());
  if (!tracked_ && local == Vector2{}) {
    // A new element nobody has placed (built in code, its anchors and size set next): it sits at its
    // anchors with an anchored position of zero, wherever the parent's pivot is.
    lastLocal_ = reference + anchoredPosition_;
    t->SetLocalPosition({lastLocal_.x, lastLocal_.y, p.z});
  } else if (!tracked_ || local != lastLocal_) {
    // New, or moved to another parent keeping its world place: the local position says where it is.
    anchoredPosition_ = local - reference;
    lastLocal_ = local;
  } else {
    // Moved to another parent keeping its local values: the anchored position stays, so the place follows.
    lastLocal_ = reference + anchoredPosition_;
    t->SetLocalPosition({lastLocal_.x, lastLocal_.y, p.z});
  }
  lastReference_ = reference;
  lastParent_ = t->parent();
  tracked_ = true;
}

void RectTransform::Apply(const Rect& parent) { Apply(parent, DrivingCanvas()); }

void RectTransform::Apply(const Rect& parent, const Canvas* driving) {
  Transform* t = transform();
  if (!t || driving) return;
  ApplyTo(*t, parent);
}

void RectTransform::ApplyTo(Transform& transform, const Rect& parent) {
  Transform* t = &transform;
  const Vector2 reference = AnchorReference(parent);
  const Vector2 local = reference + anchoredPosition_;
  const Vector3 p = t->localPosition();
  // The Transform is written only when x or y differ, and its z is kept. The records below are
  // refreshed either way, or the next absorb would take this placement for an outside move.
  if (p.x != local.x || p.y != local.y) t->SetLocalPosition({local.x, local.y, p.z});
  lastLocal_ = local;
  lastReference_ = reference;
  lastParent_ = t->parent();
  tracked_ = true;
}

Rect RectTransform::LayOut(const Rect& parent) {
  return LayOut(parent, gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr);
}

Rect RectTransform::LayOut(const Rect& parent, Canvas* ownCanvas) {
  if (Canvas* canvas = DrivingCanvas(ownCanvas)) {
    canvas->UpdateRootRect();
    return RectIn({});
  }
  if (Transform* t = transform()) {
    // Absorbing must come first: applying alone would put the old anchored position back over a
    // move made directly on the Transform.
    AbsorbFrom(*t, &parent);
    ApplyTo(*t, parent);
  }
  return RectIn(parent);
}

void RectTransform::DriveAsRoot(Vector2 size, Vector3 worldCenter, float scale) {
  // Anchors at zero and a centred pivot make sizeDelta the full size and the Transform's position
  // the centre.
  anchorMin_ = anchorMax_ = {0, 0};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  anchoredPosition_ = {};
  Transform* t = transform();
  if (!t) return;
  // The canvas keeps its own depth; only x and y follow the given centre.
  worldCenter.z = t->position().z;
  t->SetPosition(worldCenter);
  const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::One();
  // Dividing by the parent's scale makes the world scale come out as asked: 1 under a parent
  // scaled by 2 gives a local 0.5. A parent scale of zero leaves the value undivided.
  auto over = [](float s, float p) { return p == 0 ? s : s / p; };
  t->SetLocalScale({over(scale, parentScale.x), over(scale, parentScale.y), t->localScale().z});
}

void RectTransform::SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                              Vector2 sizeDelta, const Rect& parent) {
  Absorb(&parent);
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Apply(parent);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // An outside move has to be taken over while the old anchors still hold. The anchored position
  // then stays as it is, so the element shifts with its new reference point.
  Absorb();
  anchorMin_ = value;
  Apply(ParentRect());
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Absorb();
  anchorMax_ = value;
  Apply(ParentRect());
}

void RectTransform::SetPivot(Vector2 value) {
  Absorb();
  pivot_ = value;
  Apply(ParentRect());
}

Vector2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // No absorb is needed, since the new value replaces whatever an outside move would have given.
  anchoredPosition_ = value;
  Apply(ParentRect());
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, transform() ? transform()->localPosition().z : 0};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  if (Transform* t = transform()) {
    const Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, value.z});
  }
  SetAnchoredPosition({value.x, value.y});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
  Absorb();
  // Moves one corner and leaves the opposite one. With pivot 0.5, sizeDelta 100 and anchored
  // position 0, raising offsetMin from -50 to -30 gives offset 20, sizeDelta 80 and position 10,
  // so offsetMax is still 10 + 40 = 50.
  const Vector2 offset = value - (anchoredPosition_ - Scale(sizeDelta_, pivot_));
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Scale(offset, {1 - pivot_.x, 1 - pivot_.y});
  Apply(ParentRect());
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Scale(sizeDelta_, {1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Absorb();
  // The mirror case: from the same start, offsetMax 70 gives sizeDelta 120 and position 10, so
  // offsetMin stays at 10 - 60 = -50.
  const Vector2 offset = value - (anchoredPosition_ + Scale(sizeDelta_, {1 - pivot_.x, 1 - pivot_.y}));
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Scale(offset, pivot_);
  Apply(ParentRect());
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

std::array<Vector3, 4> RectTransform::CornersInWorld(const Rect& r) const {
  std::array<Vector3, 4> corners{Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0},
                                 Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
  if (const Transform* t = transform())
    for (Vector3& c : corners) c = t->TransformPoint(c);
  return corners;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // World corners depend on every ancestor's Transform, so the whole chain is laid out before the
  // points are converted.
  const_cast<RectTransform*>(this)->ForceUpdateRectTransforms();
  return CornersInWorld(rect());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.y, 0}};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Rect parent = ParentRect();
  const Vector2 parentSize{parent.width, parent.height};
  // Filling a parent of 800 with anchors 0 and 1, a size of 600 needs a sizeDelta of -200. The
  // pivot's place does not depend on sizeDelta, so the local position needs no rewrite.
  At(sizeDelta_, i) = size - At(parentSize, i) * (At(anchorMax_, i) - At(anchorMin_, i));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Absorb();
  At(anchorMin_, i) = At(anchorMax_, i) = end ? 1.0f : 0.0f;
  At(sizeDelta_, i) = size;
  // The anchored position is the pivot's distance from that edge. Size 100, inset 10 and pivot 0.5
  // give 60 from the left or bottom and -60 from the right or top.
  At(anchoredPosition_, i) = end ? -inset - size * (1 - At(pivot_, i)) : inset + size * At(pivot_, i);
  Apply(ParentRect());
}

void RectTransform::SetAsLastSibling() {
  if (transform()) transform()->SetAsLastSibling();
}
void RectTransform::SetAsFirstSibling() {
  if (transform()) transform()->SetAsFirstSibling();
}
void RectTransform::SetSiblingIndex(int index) {
  if (transform()) transform()->SetSiblingIndex(index);
}
int RectTransform::GetSiblingIndex() const { return transform() ? transform()->GetSiblingIndex() : 0; }

RectTransform* RectTransform::parentRect() const {
  const Transform* t = transform();
  return t && t->parent() ? t->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::ForceUpdateRectTransforms() {
  std::vector<RectTransform*> chain;
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) chain.push_back(rt);
  // The chain was gathered from the element upwards, so walking it backwards lays out ancestors
  // before descendants. Objects without a RectTransform are not in it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->LayOut((*it)->ParentRect());
}

}  // namespace engine
