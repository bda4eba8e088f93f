/*
 * Keeps a scene object's active state, scene index and component list in step with the hierarchy,
 * and records changes for the structure watch. Changes to the active flag or parent first settle
 * the flags of the whole subtree and only then let the world refresh it. The watch state is
 * static, shared by all objects, so one watch exists at a time; marks from an earlier watch are
 * recognised by their generation number.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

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
  // The parent's flag must already be right, as only the direct parent is consulted, not the whole
  // chain.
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

void GameObject::BeginStructureWatch(std::size_t parts) {
  // Moving the generation on makes every object's mark stale at once, without visiting any of
  // them.
  ++watchGeneration_;
  changedParts_.assign(parts, 0);
  changedEverywhere_ = false;
}

void GameObject::Mark() {
  if (watchMark_ == watchGeneration_) return;
  watchMark_ = watchGeneration_;
  // The first mark in a new watch drops the part numbers left from the previous one, which now
  // mean nothing.
  watchPlace_ = watchContents_ = kNoPart;
}

void GameObject::WatchPlace(std::uint32_t part) {
  Mark();
  if (watchPlace_ != kEveryPart) watchPlace_ = part;
}

void GameObject::WatchContents(std::uint32_t part) {
  Mark();
  watchContents_ = part;
}

bool GameObject::StructureChanged(std::uint32_t part) {
  // A part number outside the current watch reads as changed, so its owner rebuilds rather than
  // trusting old data.
  return changedEverywhere_ || part >= changedParts_.size() || changedParts_[part] != 0;
}

void GameObject::ClearStructureChanges() {
  std::fill(changedParts_.begin(), changedParts_.end(), 0);
  changedEverywhere_ = false;
}

void GameObject::NoteChange(std::uint32_t part) {
  if (part == kNoPart) return;
  ++structureStamp_;
  // kEveryPart is beyond any real part count, so it lands in the else branch and flags all parts.
  // With 3 parts, part 2 sets only its own entry.
  if (part < changedParts_.size())
    changedParts_[part] = 1;
  else
    changedEverywhere_ = true;
}

void GameObject::NotePlaceChange() const {
  NoteChange(PlacePart());
  // The parent lists its children's places, so its contents part is flagged as well.
  if (const Transform* parent = transform_.parent()) NoteChange(parent->gameObject()->ContentsPart());
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  NotePlaceChange();
  activeSelf_ = active;
  UpdateActiveInHierarchy();
  world_.RefreshTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string typeName, ComponentType* type) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->typeName_ = std::move(typeName);
  raw->type_ = type;
  // Flags the part that lists this object's contents; an object not marked in the current watch
  // flags nothing.
  NoteContentsChange();
  components_.push_back(std::move(component));
  // Registered last, when the component already has its object, type and owner.
  world_.Register(raw);
}

void GameObject::OnParentChanged() {
  // The whole subtree takes the new parent's scene; an object that becomes a root keeps the scene
  // index it had.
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
