/*
 * Stores each object's position, rotation and scale relative to its parent and works out world
 * values on demand by walking the parent links. Points go up the chain by scale, rotation, then
 * offset, and the inverse undoes these steps from the root down. Hierarchy edits keep a child's
 * parent_ and its parent's children_ in step, and notify the owning object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Turns the vector in the x-y plane and leaves z alone: (1, 0, 0) by 90 degrees gives about (0, 1,
// 0).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting under itself or a descendant would close a loop, and the walks up parent_ would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // It leaves its place, and joins the children of another object.
  owner_.NotePlaceChange();
  if (parent) GameObject::NoteChange(parent->owner_.ContentsPart());
  // Read before the links change, since position() depends on parent_. With plain parents at x =
  // 10 and then x = 5, local 2 becomes 7 and world 12 stays.
  const Vector3 world = position();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPosition(world);
  owner_.OnParentChanged();
}

void Transform::DetachChild(Transform* child) { std::erase(children_, child); }

// Each name takes the first matching direct child, without backtracking to a later twin. An empty
// path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty() && node) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : node->children_) {
      if (child->owner_.Name() == name) {
        next = child;
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node == this ? nullptr : node);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  owner_.NotePlaceChange();
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
  if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

// With scale 2, rotation 90 and offset (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5,
// 2).
Vector3 Transform::LocalToWorld(Vector3 local, const Transform* space) {
  for (const Transform* t = space; t; t = t->parent_) {
    local = {local.x * t->localScale_.x, local.y * t->localScale_.y, local.z * t->localScale_.z};
    local = Rotate(local, t->localRotationZ_) + t->localPosition_;
  }
  return local;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorld(local, this); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    world = Rotate(world - t->localPosition_, -t->localRotationZ_);
    // A zero scale has flattened the axis, so the lost coordinate comes back as 0 instead of
    // dividing by zero.
    auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    world = {safe(world.x, t->localScale_.x), safe(world.y, t->localScale_.y),
             safe(world.z, t->localScale_.z)};
  }
  return world;
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_)
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  return s;
}

// The sum is not wrapped, so 200 under 200 gives 400.
float Transform::rotationZ() const {
  float r = 0;
  for (const Transform* t = this; t; t = t->parent_) r += t->localRotationZ_;
  return r;
}

}  // namespace engine
