#pragma once
// Position, rotation (about the view axis) and scale of a scene object, and
// its place in the object hierarchy. Children are listed in sibling order.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return &owner_; }
  Transform* parent() const { return parent_; }
  // Re-parents (nullptr makes it a root). Keeps the world position unless told otherwise.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by a slash-separated path of child names ("Frame/wrench").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  // Rotation about the view axis in degrees.
  float localRotationZ() const { return localRotationZ_; }
  void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

  Vector3 position() const { return LocalToWorld(localPosition_, parent_); }
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  float rotationZ() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class World;
  static Vector3 LocalToWorld(Vector3 local, const Transform* space);
  void DetachChild(Transform* child);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Vector3 localScale_ = Vector3::One();
  float localRotationZ_ = 0;
};

}  // namespace engine
