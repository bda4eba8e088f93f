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

void GameObject::UpdateActiveInHierarchy() {
  // The whole subtree is brought up to date before any OnEnable/OnDisable runs, so a hook sees
  // every object of the subtree with its new value.
  const Transform* parent = transform_.parent();
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  std::vector<Transform*> stack(transform_.children().begin(), transform_.children().end());
  while (!stack.empty()) {
    GameObject* go = stack.back()->gameObject();
    stack.pop_back();
    const bool value = go->activeSelf_ && go->transform_.parent()->gameObject()->activeInHierarchy_;
    // Unchanged here means unchanged below: a value depends only on the chain above.
    if (value == go->activeInHierarchy_) continue;
    go->activeInHierarchy_ = value;
    stack.insert(stack.end(), go->transform_.children().begin(), go->transform_.children().end());
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
  world_.RefreshTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string typeName, ComponentType* type) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->typeName_ = std::move(typeName);
  raw->type_ = type;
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
  UpdateActiveInHierarchy();
  world_.RefreshTree(this);
}

}  // namespace engine
