/*
 * Reuses game objects instead of building a new one for each spawn. Each key has a pool with a
 * template, a list of parked objects and a list of spawned ones. Spawn takes a parked object or
 * builds one from the template, and Despawn moves it back and parks it inactive under a root
 * object. The lists hold references that can die with their objects, so dead entries are skipped
 * when counting and dropped before reuse.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateData.h"

namespace engine {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// An object already marked for destruction counts as dead, even while its reference still
// resolves.
bool ObjectPool::Alive(const Ref<GameObject>& ref) {
  const GameObject* object = ref.Get();
  return object && !object->IsDestroying();
}

int ObjectPool::CountAlive(const std::vector<Ref<GameObject>>& refs) {
  return static_cast<int>(
      std::count_if(refs.begin(), refs.end(), [](const auto& ref) { return Alive(ref); }));
}

void ObjectPool::Forget(std::vector<Ref<GameObject>>& refs) {
  std::erase_if(refs, [](const auto& ref) { return !Alive(ref); });
}

// Resets only the local position and the Z rotation. Anything else changed during an earlier use,
// such as scale, is not restored here.
void ObjectPool::Place(GameObject* object, Transform* parent) {
  Transform* transform = object->transform();
  transform->SetParent(parent, false);
  transform->SetLocalPosition({});
  transform->SetLocalRotationZ(0);
}

GameObject* ObjectPool::Spawn(const std::string& key, Transform* parent) {
  const auto it = pools_.find(key);
  // A pool can exist without a template, because SetKeepAcrossScenes creates the entry too.
  if (it == pools_.end() || !it->second.data) {
    Console::LogError("ObjectPool: no template is filed under " + Quoted(key) + ", so nothing was spawned");
    return nullptr;
  }
  return SpawnFrom(key, it->second, parent);
}

GameObject* ObjectPool::Spawn(const std::string& key, const TemplatePtr& data, Transform* parent) {
  // The result is ignored on purpose of the rule that the first template filed under a key stays:
  // if one is there, it is used and data is not.
  SetTemplate(key, data);
  return Spawn(key, parent);
}

GameObject* ObjectPool::Spawn(const TemplatePtr& data, Transform* parent) {
  if (!data) {
    Console::LogError("ObjectPool: Spawn without a template");
    return nullptr;
  }
  // The template's name serves as the key, so templates with equal names share one pool.
  return Spawn(data->name(), data, parent);
}

GameObject* ObjectPool::SpawnFrom(const std::string& key, Pool& pool, Transform* parent) {
  // Dropping dead entries first guarantees that the reference taken from the back of the free list
  // resolves to a live object.
  Forget(pool.free);
  Forget(pool.spawned);
  // Without a parent the object would be a root of whatever scene it was parked in, possibly the kept one.
  Transform* target = parent ? parent : SceneRoot();
  GameObject* object = nullptr;
  if (!pool.free.empty()) {
    // The object parked last is reused first.
    object = pool.free.back().Get();
    pool.free.pop_back();
    // Placed while still inactive, so its components wake up where they are going to be.
    Place(object, target);
    object->SetActive(true);
  } else {
    object = Template::Instantiate(*pool.data, target);
    // Returns before anything is added to the spawned list, so a failed build leaves no entry.
    if (!object) {
      Console::LogError("ObjectPool: template " + Quoted(key) + " did not build, so nothing was spawned");
      return nullptr;
    }
    Place(object, target);
  }
  pool.spawned.emplace_back(object);
  return object;
}

void ObjectPool::Despawn(GameObject* object) {
  if (!object) {
    Console::LogWarning("ObjectPool: Despawn without an object");
    return;
  }
  // The owning pool is found by comparing pointers, so the caller needs no key, at the cost of a
  // search through the pools.
  for (auto& [key, pool] : pools_) {
    const auto out = std::find_if(pool.spawned.begin(), pool.spawned.end(),
                                  [object](const auto& ref) { return ref.Get() == object; });
    if (out != pool.spawned.end()) {
      // An object being destroyed is not parked. It leaves the loop for the warning at the end,
      // and its entry goes at the next spawn from this pool.
      if (object->IsDestroying()) break;
      // The lists change before the object is parked, so code that runs during deactivation
      // already finds it among the free ones.
      pool.spawned.erase(out);
      pool.free.emplace_back(object);
      Park(object, pool.keep);
      return;
    }
    const bool parked = std::any_of(pool.free.begin(), pool.free.end(),
                                    [object](const auto& ref) { return ref.Get() == object; });
    if (parked) {
      Console::LogWarning("ObjectPool: " + Quoted(object->Name()) + " of pool " + Quoted(key) +
                          " was despawned already; nothing changed");
      return;
    }
  }
  Console::LogWarning("ObjectPool: " + Quoted(object->Name()) +
                      " is not a live object of any pool, so it was not despawned");
}

void ObjectPool::Park(GameObject* object, bool keep) {
  // Deactivated first, so it leaves its parent without running anything under the pool root.
  object->SetActive(false);
  object->transform()->SetParent(RootFor(keep), false);
}

void ObjectPool::SetKeepAcrossScenes(const std::string& key, bool keep) {
  // Creates the pool when the key is new, so the choice can be made before a template is filed.
  Pool& pool = pools_[key];
  if (pool.keep == keep) return;
  pool.keep = keep;
  Forget(pool.free);
  if (pool.free.empty()) return;
  Transform* root = RootFor(keep);
  // Only parked objects move now. Spawned ones stay where they are and go to the new root when
  // despawned, since Despawn reads the flag at that time.
  for (const auto& ref : pool.free) ref->transform()->SetParent(root, false);
}

bool ObjectPool::KeepsAcrossScenes(const std::string& key) const {
  const auto it = pools_.find(key);
  return it != pools_.end() && it->second.keep;
}

bool ObjectPool::SetTemplate(const std::string& key, const TemplatePtr& data) {
  if (!data) return false;
  Pool& pool = pools_[key];
  // A filed template is not replaced; false tells the caller that nothing changed.
  if (pool.data) return false;
  pool.data = data;
  return true;
}

ObjectPool::TemplatePtr ObjectPool::TemplateOf(const std::string& key) const {
  const auto it = pools_.find(key);
  return it == pools_.end() ? nullptr : it->second.data;
}

int ObjectPool::FreeCount(const std::string& key) const {
  const auto it = pools_.find(key);
  // Dead entries are left out of the count but stay in the list, as this method is const.
  return it == pools_.end() ? 0 : CountAlive(it->second.free);
}

int ObjectPool::SpawnedCount(const std::string& key) const {
  const auto it = pools_.find(key);
  return it == pools_.end() ? 0 : CountAlive(it->second.spawned);
}

bool ObjectPool::Owns(const GameObject* object) const {
  if (!object || object->IsDestroying()) return false;
  const auto holds = [object](const std::vector<Ref<GameObject>>& refs) {
    return std::any_of(refs.begin(), refs.end(), [object](const auto& ref) { return ref.Get() == object; });
  };
  return std::any_of(pools_.begin(), pools_.end(), [&](const auto& entry) {
    return holds(entry.second.free) || holds(entry.second.spawned);
  });
}

void ObjectPool::Clear() {
  // Templates and keep flags go along with the lists, so a key must be filed again before it can
  // spawn. No destroy call is made on the objects here.
  pools_.clear();
  keptRoot_.Reset();
  sceneRoot_.Reset();
}

Transform* ObjectPool::RootFor(bool keep) {
  Ref<GameObject>& root = keep ? keptRoot_ : sceneRoot_;
  // Roots are made on first need and again once the old one is gone or being destroyed, so callers
  // should fetch them here each time rather than hold on to the pointer.
  if (!Alive(root)) {
    GameObject* made = GameObject::Create(std::string(keep ? kKeptRootName : kSceneRootName));
    if (keep) GameObject::DontDestroyOnLoad(made);
    root = made;
  }
  return root->transform();
}

}  // namespace engine
