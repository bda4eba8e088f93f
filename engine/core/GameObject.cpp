#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->world_.Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object) object->world_.DontDestroyOnLoad(object);
}

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string typeName) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->typeName_ = std::move(typeName);
  components_.push_back(std::move(component));
  world_.Register(raw);
}

void GameObject::OnParentChanged() {
  if (const Transform* parent = transform_.parent()) {
    const int scene = parent->gameObject()->sceneIndex_;
    std::vector<Transform*> stack{&transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->sceneIndex_ = scene;
      stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
  }
  world_.RefreshTree(this);
}

}  // namespace engine
