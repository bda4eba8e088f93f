#pragma once
// Reuses scene objects made from templates, so that objects that come and go
// all the time (cats, boxes, effects, income labels) are built once. Each
// template has a pool under a key. Spawn takes a free object of that pool if
// there is one, else builds a new one from the template; Despawn deactivates
// an object and parks it under a pool root until it is spawned again.
//
// Parked objects of a pool marked SetKeepAcrossScenes wait under a root that
// survives scene changes; the others wait under a root in the active scene
// and are gone with it. Objects also go when their parent does. The pool
// holds only weak references (Ref) and forgets destroyed objects, so it
// never hands out or touches a dead one.
//
// A spawned object is placed at its parent's local origin with no turn
// (its scale is left as it is). An object spawned without a parent goes
// under the active scene's pool root, so it leaves with the scene as a root
// object of that scene would. Despawning an object that is already free, or
// one the pool did not make, is logged and changes nothing. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class TemplateData;
class Transform;

class ObjectPool {
 public:
  using TemplatePtr = std::shared_ptr<const TemplateData>;

  // Names of the two roots parked objects wait under.
  static constexpr std::string_view kKeptRootName = "ObjectPool";
  static constexpr std::string_view kSceneRootName = "ObjectPool (scene)";

  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // An object of the pool under `key`, built from the template filed for that key; nullptr (logged) when
  // the key has no template or the template does not build.
  GameObject* Spawn(const std::string& key, Transform* parent);
  // The same; `data` becomes the key's template unless the key has one already (the first one stays).
  GameObject* Spawn(const std::string& key, const TemplatePtr& data, Transform* parent);
  // The same, keyed by the template's own name.
  GameObject* Spawn(const TemplatePtr& data, Transform* parent);

  // Deactivates a spawned object and parks it for reuse.
  void Despawn(GameObject* object);

  // Whether the parked objects of the key's pool survive scene changes; moves the ones parked already.
  void SetKeepAcrossScenes(const std::string& key, bool keep);
  bool KeepsAcrossScenes(const std::string& key) const;

  // Files a template for a key unless the key has one; false when it had.
  bool SetTemplate(const std::string& key, const TemplatePtr& data);
  TemplatePtr TemplateOf(const std::string& key) const;

  // Live parked objects of the key's pool.
  int FreeCount(const std::string& key) const;
  // Live objects of the key's pool that are out (spawned and not despawned).
  int SpawnedCount(const std::string& key) const;
  // True for a live object of any pool, spawned or parked.
  bool Owns(const GameObject* object) const;

  // Forgets every pool and template; the objects are left to their scenes.
  void Clear();

 private:
  struct Pool {
    TemplatePtr data;
    bool keep = false;
    std::vector<Ref<GameObject>> free;
    std::vector<Ref<GameObject>> spawned;
  };

  static bool Alive(const Ref<GameObject>& ref);
  static int CountAlive(const std::vector<Ref<GameObject>>& refs);
  static void Forget(std::vector<Ref<GameObject>>& refs);
  static void Place(GameObject* object, Transform* parent);

  GameObject* SpawnFrom(const std::string& key, Pool& pool, Transform* parent);
  // The root parked objects of a pool wait under, made on first need (again after it was destroyed).
  Transform* RootFor(bool keep);
  Transform* SceneRoot() { return RootFor(false); }
  void Park(GameObject* object, bool keep);

  std::map<std::string, Pool, std::less<>> pools_;
  Ref<GameObject> keptRoot_;
  Ref<GameObject> sceneRoot_;
};

}  // namespace engine
