/*
 * Owns the scene objects and takes their components through Awake, OnEnable, Start, the frame
 * hooks, OnDisable and OnDestroy. Register gives a component a rising serial, and RefreshComponent
 * turns a change of activity into hook calls, a place in the Start queue and membership of the
 * phase lists, which stay sorted by serial. Destroy and LoadScene only record a request;
 * FlushDestroyed and ProcessSceneLoad carry it out later. Hooks can change these lists while they
 * are being walked, so the walks go by index or over a copy, and destroyed components leave null
 * entries behind.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"

namespace engine {

namespace {
World* current = nullptr;
// ActiveSceneName returns a reference, so its fallback has to outlive the call.
const std::string kNoScene;
}  // namespace

// Component::isActiveAndEnabled, inlined for the loops that ask it of every component each frame.
bool World::ActiveAndEnabled(const Component& c) {
  return c.enabled_ && !c.destroying_ && c.gameObject_ && c.gameObject_->activeInHierarchy();
}

// Worlds nest like a stack: the newest is current, and its destructor hands the role back to the
// one before it.
World::World() : previous_(current) { current = this; }

World::~World() {
  // Every object goes: nothing a cache of the hierarchy holds stays valid.
  GameObject::NoteChange(GameObject::kEveryPart);
  // Tear down every object, children before their parents' memory goes.
  for (auto& object : objects_) object->destroying_ = true;
  for (auto& object : objects_)
    for (auto& c : object->components_) c->destroying_ = true;
  destroyedObjects_ += objects_.size();
  objects_.clear();
  if (current == this) current = previous_;
}

World& World::Current() {
  assert(current && "no world is running");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }

// The false keeps the new object's local values, so it sits at its parent's origin. It takes the
// active scene's index even under a kept parent; that does no harm there, because a scene change
// looks only at the index of roots.
GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->sceneIndex_ = activeScene_;
  objects_.push_back(std::move(object));
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

template <class F>
void World::Tick(RunList& phase, const char* where, F&& call) {
  // New components registered during the phase wait for the next frame.
  const std::uint64_t limit = nextSerial_;
  phase.running = true;
  for (phase.index = 0; phase.index < phase.entries.size(); ++phase.index) {
    // Copied, because the call may insert into the list and move its storage.
    const RunList::Entry entry = phase.entries[phase.index];
    // Entries are sorted by serial, so the first one at or past the limit ends the whole walk.
    if (entry.serial >= limit) break;
    Component* c = entry.component;
    if (!c) continue;
    // The list follows every change of state, so the component and its object are not read again here.
    assert(c->started_ && ActiveAndEnabled(*c));
    // ExceptionReport::Guard, with the names read only when something is thrown: they sit on other
    // cache lines than the hook's own data.
    try {
      call(c);
    } catch (const std::exception& e) {
      ExceptionReport::Report({c->gameObject()->Name(), c->TypeName(), where, e.what()});
    } catch (...) {
      ExceptionReport::Report({c->gameObject()->Name(), c->TypeName(), where, "unknown exception"});
    }
  }
  phase.running = false;
  // Empty slots are removed only after the walk; erasing during it would shift entries under the
  // running index.
  if (phase.holes) {
    std::erase_if(phase.entries, [](const RunList::Entry& e) { return e.component == nullptr; });
    phase.holes = false;
  }
}

// Finds the place by binary search on the serial. With serials 3, 7, 9 and 7 running at index 1,
// adding 5 moves 7 to index 2 and the index follows, so 7 is not called twice. Adding 8 puts it
// behind 7, where this phase still reaches it.
void World::SetListed(RunList& list, Component* c, bool listed) {
  auto& entries = list.entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), c->serial_,
                             [](const RunList::Entry& e, std::uint64_t serial) { return e.serial < serial; });
  // An emptied slot keeps its serial, so it still counts as present and the sort order holds.
  const bool present = it != entries.end() && it->serial == c->serial_;
  if (listed) {
    if (present) {
      it->component = c;  // back into the slot it left during this phase
      return;
    }
    const auto at = static_cast<std::size_t>(it - entries.begin());
    entries.insert(it, {c->serial_, c});
    // Joining before the running one: that one moves up a place, and the newcomer waits for the next frame.
    if (list.running && at <= list.index) ++list.index;
  } else if (present) {
    if (list.running) {
      it->component = nullptr;
      list.holes = true;
    } else {
      entries.erase(it);
    }
  }
}

void World::UpdateRunnable(Component* c) {
  // Not listed before its Start; started_ never goes back.
  if (!c->started_) return;
  const ComponentType& type = *c->type_;
  const bool runnable = ActiveAndEnabled(*c);
  if (type.OverridesFixedUpdate()) SetListed(fixedUpdaters_, c, runnable);
  if (type.OverridesUpdate()) SetListed(updaters_, c, runnable);
  if (type.OverridesLateUpdate()) SetListed(lateUpdaters_, c, runnable);
}

// startQueued_ is set before the refresh so that QueueStartIfReady does not queue the component a
// second time. Awake and OnEnable can run inside this call. A component that is inactive now is
// queued too, and RunStarts drops it until it becomes active.
void World::Register(Component* component) {
  component->serial_ = nextSerial_++;
  component->startQueued_ = true;
  components_.push_back(component);
  pendingStarts_.push_back(component);
  RefreshComponent(component);
}

// Brings the hooks in line with the current state. Each flag is set before its hook runs, so a
// hook that changes activity and comes back in here does not trigger the same call again.
void World::RefreshComponent(Component* c) {
  if (c->destroying_) return;
  GameObject* go = c->gameObject();
  const bool objectActive = go->activeInHierarchy() && !go->destroying_;
  // Awake depends only on the object being active: a disabled component on an active object still
  // gets it, once.
  if (objectActive && !c->awoken_) {
    c->awoken_ = true;
    ExceptionReport::Guard([c] { c->Awake(); }, go->Name(), c->TypeName(), "Awake");
  }
  // enabled_ is read after Awake, so a component that switches itself off there gets no OnEnable.
  const bool shouldBeEnabled = objectActive && c->enabled_ && c->awoken_;
  if (shouldBeEnabled && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    ExceptionReport::Guard([c] { c->OnEnable(); }, go->Name(), c->TypeName(), "OnEnable");
  } else if (!shouldBeEnabled && c->enabledCalled_) {
    c->enabledCalled_ = false;
    ExceptionReport::Guard([c] { c->OnDisable(); }, go->Name(), c->TypeName(), "OnDisable");
  }
  QueueStartIfReady(c);
  UpdateRunnable(c);
}

void World::RefreshTree(GameObject* root) {
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < root->components_.size(); ++i) RefreshComponent(root->components_[i].get());
  // A copy, because hooks in the subtree may re-parent objects and change the child list during
  // the walk.
  const auto children = root->transform_.children();
  for (Transform* child : children) RefreshTree(child->gameObject());
}

void World::RunStarts() {
  // Only components that were active and enabled when they were queued are visited; the others
  // wait unqueued until RefreshComponent sees them become so. The batch keeps registration
  // order, so the order is that of a pass over every component not started yet.
  if (pendingStarts_.empty()) return;
  // The swap leaves pendingStarts_ empty, so components registered by a Start collect there for
  // the next pass.
  startBatch_.swap(pendingStarts_);
  std::erase(startBatch_, nullptr);
  // Late wakers are appended out of order: if serial 2 is enabled after 5 was queued, the queue
  // reads 5, 2 and has to become 2, 5.
  std::sort(startBatch_.begin(), startBatch_.end(),
            [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
  startLimit_ = nextSerial_;
  starting_ = true;
  for (startIndex_ = 0; startIndex_ < startBatch_.size(); ++startIndex_) {
    Component* c = startBatch_[startIndex_];
    if (!c) continue;
    // Cleared before the activity check, so that a component skipped here can be queued again when
    // it is next enabled.
    c->startQueued_ = false;
    if (c->destroying_ || !ActiveAndEnabled(*c)) continue;
    c->started_ = true;
    // Listed before Start runs: what Start turns on or off goes through RefreshComponent.
    UpdateRunnable(c);
    startSerial_ = c->serial_;
    ExceptionReport::Guard([c] { c->Start(); }, c->gameObject()->Name(), c->TypeName(), "Start");
  }
  starting_ = false;
  startBatch_.clear();
}

void World::QueueStartIfReady(Component* c) {
  if (c->started_ || c->startQueued_ || !ActiveAndEnabled(*c)) return;
  c->startQueued_ = true;
  // Woken by a Start of this batch: it starts in this batch if the pass has not reached it yet and
  // it was there before the pass began, as it would in a pass over every waiting component.
  if (starting_ && c->serial_ > startSerial_ && c->serial_ < startLimit_) {
    // The search begins behind the running entry, so startIndex_ stays right. With 4 running in a
    // batch of 4 and 9, a woken 6 goes between them, while a woken 3 is already passed and waits
    // for the next pass. Null entries have no serial to compare and are stepped over.
    std::size_t at = startIndex_ + 1;
    while (at < startBatch_.size() && (!startBatch_[at] || startBatch_[at]->serial_ < c->serial_)) ++at;
    startBatch_.insert(startBatch_.begin() + static_cast<std::ptrdiff_t>(at), c);
    return;
  }
  pendingStarts_.push_back(c);
}

void World::RunFixedUpdate() {
  Tick(fixedUpdaters_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  Tick(updaters_, "Update", [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  Tick(lateUpdaters_, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

// Must run before the component's memory goes, because these lists hold raw pointers. Entries are
// nulled and not erased, so a walk in progress keeps its index.
void World::Forget(Component* component) {
  auto clear = [component](std::vector<Component*>& list) {
    std::replace(list.begin(), list.end(), component, static_cast<Component*>(nullptr));
  };
  clear(components_);
  clear(pendingStarts_);
  clear(startBatch_);
  const ComponentType& type = *component->type_;
  if (type.OverridesFixedUpdate()) SetListed(fixedUpdaters_, component, false);
  if (type.OverridesUpdate()) SetListed(updaters_, component, false);
  if (type.OverridesLateUpdate()) SetListed(lateUpdaters_, component, false);
}

// The whole subtree is marked at once, which hides it from Find, but its memory stays until
// FlushDestroyed. Only the top object is queued, since DestroyNow takes the children along.
void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  MarkForDestruction(object);
  pendingDestroy_.push_back(object);
}

void World::MarkForDestruction(GameObject* object) {
  object->NotePlaceChange();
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
  // Descendants are marked as well, so one that is later detached and becomes a root still
  // survives a scene change. Children added after this call keep their own scene index.
  std::vector<Transform*> stack{&object->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->sceneIndex_ = GameObject::kDontDestroyScene;
    stack.insert(stack.end(), t->children().begin(), t->children().end());
  }
}

void World::DestroyNow(GameObject* object) {
  object->NotePlaceChange();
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
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) {
      Component* raw = c.get();
      ExceptionReport::Guard([raw] { raw->OnDestroy(); }, object->Name(), raw->TypeName(), "OnDestroy");
    }
    Forget(c.get());
  }
  // Unlinked before the object is freed, or the parent would keep a pointer to dead memory.
  if (Transform* parent = object->transform_.parent()) parent->DetachChild(&object->transform_);
  object->transform_.parent_ = nullptr;
  // Children still here were attached by hooks during the teardown; they become roots and live on.
  for (Transform* child : object->transform_.children_) child->parent_ = nullptr;
  object->transform_.children_.clear();
  auto it =
      std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
  if (it != objects_.end()) {
    objects_.erase(it);
    ++destroyedObjects_;
  }
}

void World::FlushDestroyed() {
  while (!pendingComponentDestroy_.empty()) {
    const auto batch = std::exchange(pendingComponentDestroy_, {});
    for (Component* c : batch) {
      GameObject* go = c->gameObject();
      auto it = std::find_if(go->components_.begin(), go->components_.end(),
                             [c](const auto& p) { return p.get() == c; });
      if (it == go->components_.end() || c->destroying_) continue;
      go->NoteContentsChange();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        ExceptionReport::Guard([c] { c->OnDisable(); }, go->Name(), c->TypeName(), "OnDisable");
      }
      c->destroying_ = true;
      if (c->awoken_) ExceptionReport::Guard([c] { c->OnDestroy(); }, go->Name(), c->TypeName(), "OnDestroy");
      Forget(c);
      go->components_.erase(it);
    }
  }
  // OnDisable and OnDestroy may destroy further objects. Those land in the emptied list, and the
  // loop repeats until no more come.
  while (!pendingDestroy_.empty()) {
    const auto batch = std::exchange(pendingDestroy_, {});
    for (GameObject* object : batch) {
      // An earlier object in the batch may have taken this one along as its child, so the pointer
      // is only compared, not read, until it is found among the live ones.
      auto alive = std::find_if(objects_.begin(), objects_.end(),
                                [object](const auto& o) { return o.get() == object; });
      if (alive != objects_.end()) DestroyNow(object);
    }
  }
  // Closes the gaps that Forget left, in one sweep for each list.
  std::erase(components_, nullptr);
  std::erase(pendingStarts_, nullptr);
}

// Returns the first match in creation order, and only an active one.
GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroying_ && o->Name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

// Registering an index again replaces its earlier name and builder.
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
  // The last valid request wins: asking for 1 and then 2 before the change loads only 2.
  pendingScene_ = buildIndex;
}

void World::ProcessSceneLoad() {
  if (pendingScene_ < 0) return;
  // Cleared before loading, so a request made by the builder or a SceneLoaded handler stays
  // pending for the next call.
  const int next = std::exchange(pendingScene_, -1);
  LoadSceneNow(next);
}

void World::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Console::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  // Destroy only marks and queues, so objects_ can be walked here. Children follow their roots.
  for (const auto& o : objects_)
    if (o->sceneIndex_ != GameObject::kDontDestroyScene && !o->transform_.parent()) Destroy(o.get());
  FlushDestroyed();
  // Set after the old objects are gone and before the builder runs, because CreateObject stamps
  // this index on what the builder makes.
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

// Inactive and disabled components get the event too, provided they have had Awake. The copy lets
// handlers add components, which then miss this event; its pointers hold only as long as no
// handler calls FlushDestroyed.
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
