#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"

namespace engine {

namespace {
World* current = nullptr;
const std::string kNoScene;
}  // namespace

World::World() : previous_(current) { current = this; }

World::~World() {
  // Tear down every object, children before their parents' memory goes.
  for (auto& object : objects_) object->destroying_ = true;
  for (auto& object : objects_)
    for (auto& c : object->components_) c->destroying_ = true;
  objects_.clear();
  if (current == this) current = previous_;
}

World& World::Current() {
  assert(current && "no world is running");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->sceneIndex_ = activeScene_;
  objects_.push_back(std::move(object));
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

template <class F>
void World::Tick(const char* where, F&& call) {
  // New components registered during the phase wait for the next frame.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    ExceptionReport::Guard([&] { call(c); }, c->gameObject()->Name(), c->TypeName(), where);
  }
}

void World::Register(Component* component) {
  components_.push_back(component);
  pendingStarts_.push_back(component);
  RefreshComponent(component);
}

void World::RefreshComponent(Component* c) {
  if (c->destroying_) return;
  GameObject* go = c->gameObject();
  const bool objectActive = go->activeInHierarchy() && !go->destroying_;
  if (objectActive && !c->awoken_) {
    c->awoken_ = true;
    ExceptionReport::Guard([c] { c->Awake(); }, go->Name(), c->TypeName(), "Awake");
  }
  const bool shouldBeEnabled = objectActive && c->enabled_ && c->awoken_;
  if (shouldBeEnabled && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    ExceptionReport::Guard([c] { c->OnEnable(); }, go->Name(), c->TypeName(), "OnEnable");
  } else if (!shouldBeEnabled && c->enabledCalled_) {
    c->enabledCalled_ = false;
    ExceptionReport::Guard([c] { c->OnDisable(); }, go->Name(), c->TypeName(), "OnDisable");
  }
}

void World::RefreshTree(GameObject* root) {
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < root->components_.size(); ++i) RefreshComponent(root->components_[i].get());
  const auto children = root->transform_.children();
  for (Transform* child : children) RefreshTree(child->gameObject());
}

void World::RunStarts() {
  std::vector<Component*> waiting;
  const auto batch = std::exchange(pendingStarts_, {});
  for (Component* c : batch) {
    if (!c || c->destroying_) continue;
    if (!c->isActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    ExceptionReport::Guard([c] { c->Start(); }, c->gameObject()->Name(), c->TypeName(), "Start");
  }
  // Components added while starting, plus inactive ones, wait for a later frame.
  waiting.insert(waiting.end(), pendingStarts_.begin(), pendingStarts_.end());
  pendingStarts_ = std::move(waiting);
}

void World::RunFixedUpdate() {
  Tick("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  Tick("Update", [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  Tick("LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  MarkForDestruction(object);
  pendingDestroy_.push_back(object);
}

void World::MarkForDestruction(GameObject* object) {
  object->destroying_ = true;
  for (Transform* child : object->transform_.children()) MarkForDestruction(child->gameObject());
}

void World::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  pendingComponentDestroy_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform_.parent()) {
    Console::LogWarning("DontDestroyOnLoad only works for root objects: " + object->Name());
    return;
  }
  std::vector<Transform*> stack{&object->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->sceneIndex_ = GameObject::kDontDestroyScene;
    stack.insert(stack.end(), t->children().begin(), t->children().end());
  }
}

void World::DestroyNow(GameObject* object) {
  // Children first, so a parent's OnDestroy sees its children already gone.
  const auto children = object->transform_.children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  for (auto& c : object->components_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      Component* raw = c.get();
      ExceptionReport::Guard([raw] { raw->OnDisable(); }, object->Name(), raw->TypeName(), "OnDisable");
    }
    c->destroying_ = true;
    if (c->awoken_) {
      Component* raw = c.get();
      ExceptionReport::Guard([raw] { raw->OnDestroy(); }, object->Name(), raw->TypeName(), "OnDestroy");
    }
    std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), c.get(), static_cast<Component*>(nullptr));
  }
  if (Transform* parent = object->transform_.parent()) parent->DetachChild(&object->transform_);
  object->transform_.parent_ = nullptr;
  for (Transform* child : object->transform_.children_) child->parent_ = nullptr;
  object->transform_.children_.clear();
  auto it =
      std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
  if (it != objects_.end()) objects_.erase(it);
}

void World::FlushDestroyed() {
  while (!pendingComponentDestroy_.empty()) {
    const auto batch = std::exchange(pendingComponentDestroy_, {});
    for (Component* c : batch) {
      GameObject* go = c->gameObject();
      auto it = std::find_if(go->components_.begin(), go->components_.end(),
                             [c](const auto& p) { return p.get() == c; });
      if (it == go->components_.end() || c->destroying_) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        ExceptionReport::Guard([c] { c->OnDisable(); }, go->Name(), c->TypeName(), "OnDisable");
      }
      c->destroying_ = true;
      if (c->awoken_) ExceptionReport::Guard([c] { c->OnDestroy(); }, go->Name(), c->TypeName(), "OnDestroy");
      std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
      std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
      go->components_.erase(it);
    }
  }
  while (!pendingDestroy_.empty()) {
    const auto batch = std::exchange(pendingDestroy_, {});
    for (GameObject* object : batch) {
      auto alive = std::find_if(objects_.begin(), objects_.end(),
                                [object](const auto& o) { return o.get() == object; });
      if (alive != objects_.end()) DestroyNow(object);
    }
  }
  std::erase(components_, nullptr);
  std::erase(pendingStarts_, nullptr);
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroying_ && o->Name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

const std::string& World::ActiveSceneName() const {
  auto it = scenes_.find(activeScene_);
  return it == scenes_.end() ? kNoScene : it->second.name;
}

void World::LoadScene(int buildIndex) {
  if (!scenes_.contains(buildIndex)) {
    Console::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  pendingScene_ = buildIndex;
}

void World::ProcessSceneLoad() {
  if (pendingScene_ < 0) return;
  const int next = std::exchange(pendingScene_, -1);
  LoadSceneNow(next);
}

void World::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Console::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  for (const auto& o : objects_)
    if (o->sceneIndex_ != GameObject::kDontDestroyScene && !o->transform_.parent()) Destroy(o.get());
  FlushDestroyed();
  activeScene_ = buildIndex;
  Console::Log("Loading scene " + std::to_string(buildIndex) + " (" + it->second.name + ")");
  if (it->second.builder) {
    ExceptionReport::Guard([&] { it->second.builder(); }, it->second.name, "SceneBuilder", "LoadScene");
  }
  sceneLoaded_.Invoke(buildIndex);
}

void World::DestroyAll() {
  for (const auto& o : objects_)
    if (!o->transform_.parent()) Destroy(o.get());
  FlushDestroyed();
}

void World::BroadcastPause(bool paused) {
  const auto snapshot = components_;
  for (Component* c : snapshot)
    if (c && !c->destroying_ && c->awoken_)
      ExceptionReport::Guard([&] { c->OnApplicationPause(paused); }, c->gameObject()->Name(), c->TypeName(),
                             "OnApplicationPause");
}

void World::BroadcastFocus(bool focused) {
  const auto snapshot = components_;
  for (Component* c : snapshot)
    if (c && !c->destroying_ && c->awoken_)
      ExceptionReport::Guard([&] { c->OnApplicationFocus(focused); }, c->gameObject()->Name(), c->TypeName(),
                             "OnApplicationFocus");
}

void World::BroadcastQuit() {
  const auto snapshot = components_;
  for (Component* c : snapshot)
    if (c && !c->destroying_ && c->awoken_)
      ExceptionReport::Guard([&] { c->OnApplicationQuit(); }, c->gameObject()->Name(), c->TypeName(),
                             "OnApplicationQuit");
}

}  // namespace engine
