#pragma once
// A scene object: a name, its own active flag, a layer, a transform and a
// list of components. Objects are created in the active scene (or under a
// parent, in the parent's scene) and destroyed at the end of the frame.
// Whether it is active in the hierarchy is kept up to date whenever an
// active flag or a parent changes (for the whole subtree), since the frame
// phases ask it for every component they visit.
//
// One cache above the core (the interface's layout list) can watch parts of
// the hierarchy, each rebuilt on its own: it numbers its parts and marks
// objects with the part a change to their place concerns (parent, sibling
// order, active flag, destruction; every part for objects the parts' layout
// depends on as a whole) and the part that lists their contents (their
// components and their children's places). A change to a marked object
// flags its part and moves the structure stamp; changes elsewhere (world
// sprites spawned from pools every frame) leave both alone.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  // The build index meaning "kept across scene changes".
  static constexpr int kDontDestroyScene = -1;

  // Creates an object in the running world.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Destroys the object and its children at the end of the frame.
  static void Destroy(GameObject* object);
  // Keeps a root object (and its children) alive across scene changes.
  static void DontDestroyOnLoad(GameObject* object);

  GameObject(World& world, std::string name);
  ~GameObject() override;

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  int sceneIndex() const { return sceneIndex_; }
  bool IsDestroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), engine::TypeName<T>(), &componentType_<T>);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroying_)
        if (T* t = c->type_->template Cast<T>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.children())
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The structure watch (see above).
  static constexpr std::uint32_t kNoPart = UINT32_MAX;
  static constexpr std::uint32_t kEveryPart = UINT32_MAX - 1;
  // Forgets every mark and flag of the previous watch; parts are numbered 0..parts-1.
  static void BeginStructureWatch(std::size_t parts);
  // Where a change to this object's place is felt; kEveryPart stays once given in a watch.
  void WatchPlace(std::uint32_t part);
  // The part that lists this object's components and children.
  void WatchContents(std::uint32_t part);
  // Moves with every change a part is flagged for.
  static std::uint64_t StructureStamp() { return structureStamp_; }
  static bool StructureChangedEverywhere() { return changedEverywhere_; }
  static bool StructureChanged(std::uint32_t part);
  static void ClearStructureChanges();

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  std::uint32_t PlacePart() const { return watchMark_ == watchGeneration_ ? watchPlace_ : kNoPart; }
  std::uint32_t ContentsPart() const { return watchMark_ == watchGeneration_ ? watchContents_ : kNoPart; }
  void Mark();
  static void NoteChange(std::uint32_t part);
  // Its parent, sibling order, active flag or life changed: its own part and its parent's listing.
  void NotePlaceChange() const;
  void NoteContentsChange() const { NoteChange(ContentsPart()); }
  void Attach(std::unique_ptr<Component> component, std::string typeName, ComponentType* type);
  void OnParentChanged();
  // Recomputes activeInHierarchy for this object and the descendants whose value changes with it.
  void UpdateActiveInHierarchy();

  // Whether a class keeps the base's empty hook: &T::Update then still names Component::Update.
  // Anything unclear (a hidden, overloaded or inaccessible name) counts as overriding, so that the
  // hook is called.
  template <class T>
  static constexpr bool kKeepsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  };
  template <class T>
  static constexpr bool kKeepsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  };
  template <class T>
  static constexpr bool kKeepsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
  };
  template <class T>
  static inline ComponentType componentType_{!kKeepsFixedUpdate<T>, !kKeepsUpdate<T>, !kKeepsLateUpdate<T>};

  World& world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int layer_ = 0;
  int sceneIndex_ = 0;
  std::uint64_t watchMark_ = 0;  // the watch that marked it last; a new object (0) is never marked
  std::uint32_t watchPlace_ = kNoPart;
  std::uint32_t watchContents_ = kNoPart;

  static inline std::uint64_t watchGeneration_ = 1;
  static inline std::uint64_t structureStamp_ = 0;
  static inline std::vector<char> changedParts_;
  static inline bool changedEverywhere_ = false;
};

}  // namespace engine
