#pragma once
// Holds every live scene object and runs the components' life cycle: the
// per-frame phases the engine loop calls in order, deferred destruction, and
// scenes addressed by build index (0 = start-up scene, 1 = main scene).
// Loading a scene destroys every object not kept across scene changes and
// builds the new scene from its registered builder.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

namespace engine {

class World {
 public:
  using SceneBuilder = std::function<void()>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine.
  static World& Current();
  static bool HasCurrent();

  GameObject* CreateObject(std::string name, Transform* parent);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Scenes.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  // Asks for a scene change; it happens at the end of the current frame.
  void LoadScene(int buildIndex);
  // Changes the scene now (the engine calls it between frames).
  void LoadSceneNow(int buildIndex);
  // Destroys every object, scene or kept, with the usual OnDisable/OnDestroy calls (engine shutdown).
  void DestroyAll();
  int ActiveSceneIndex() const { return activeScene_; }
  const std::string& ActiveSceneName() const;
  bool HasPendingSceneLoad() const { return pendingScene_ >= 0; }
  Event<void(int)>& SceneLoaded() { return sceneLoaded_; }

  // Frame phases, in the order the engine calls them.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void ProcessSceneLoad();

  // Application events, sent to every live component.
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  // Finds the first live component of type T (only active ones unless asked).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (!c || c->destroying_) continue;
      if (T* t = c->type_->template Cast<T>(c)) {
        if (includeInactive || c->gameObject()->activeInHierarchy()) return t;
      }
    }
    return nullptr;
  }
  GameObject* Find(std::string_view name) const;
  // How many objects have been destroyed so far, in any world; it moves right after an object's memory
  // goes, which is when a Ref to it stops resolving. While it has not moved, a pointer a Ref gave earlier
  // is still good, so a caller may keep it instead of resolving the Ref again.
  static std::uint64_t DestroyedObjectCount() { return destroyedObjects_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  // Called by GameObject and Component when their activity may have changed.
  void RefreshTree(GameObject* root);
  void RefreshComponent(Component* component);
  void Register(Component* component);

 private:
  // The components one per-frame phase calls: started, active and enabled, with a class that overrides
  // the phase's hook, ordered by registration serial. Kept up to date where the world learns of a change
  // (RefreshComponent, Start, destruction), so a frame does not load the many components that sit
  // inactive (pooled copies, hidden popups) only to skip them. While the phase runs, one that leaves
  // keeps its place as an empty slot (compacted after the phase), and one that joins goes to its place
  // by serial: after the running one it is called in this phase, before it not.
  struct RunList {
    struct Entry {
      std::uint64_t serial;
      Component* component;  // null: left while the phase ran
    };
    std::vector<Entry> entries;
    std::size_t index = 0;  // the entry being called while running
    bool running = false;
    bool holes = false;
  };
  template <class F>
  void Tick(RunList& phase, const char* where, F&& call);
  // Lists or unlists a component in the phases whose hooks its class overrides, as its state now says.
  void UpdateRunnable(Component* c);
  static void SetListed(RunList& list, Component* c, bool listed);
  // Clears a destroyed component out of every list that may still hold it.
  void Forget(Component* component);
  static bool ActiveAndEnabled(const Component& c);
  // Queues a component that has not started for the next Start pass once it is active and enabled.
  void QueueStartIfReady(Component* c);
  void MarkForDestruction(GameObject* object);
  void DestroyNow(GameObject* object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // registration order; null once destroyed
  RunList fixedUpdaters_;
  RunList updaters_;
  RunList lateUpdaters_;
  // Not started and queued for the next Start pass (null once destroyed); those not active and
  // enabled are not listed anywhere until they become so.
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> startBatch_;  // the pass RunStarts is going through
  bool starting_ = false;
  std::size_t startIndex_ = 0;
  std::uint64_t startSerial_ = 0;  // the component being started
  std::uint64_t startLimit_ = 0;   // components registered from here on wait for the next pass
  std::uint64_t nextSerial_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, SceneEntry> scenes_;
  int activeScene_ = 0;
  int pendingScene_ = -1;
  Event<void(int)> sceneLoaded_;
  World* previous_ = nullptr;
  static inline std::uint64_t destroyedObjects_ = 0;
};

// Static entry points to scenes of the running world.
class SceneManager {
 public:
  static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
  static int GetActiveSceneIndex() { return World::Current().ActiveSceneIndex(); }
};

}  // namespace engine
