#pragma once
// What the world needs to know about one concrete component class, decided
// once per class instead of once per call: which per-frame hooks the class
// overrides (a component that never overrides Update is not visited by the
// Update phase), and where inside such a component each base or interface
// asked for sits. A dynamic_cast compares type names on this platform; for a
// given most-derived class the answer to "is it a T, and at which address" is
// always the same, so the first cast per (class, T) is kept and later
// lookups are a short scan of pointers. Other facts that follow from the
// class alone (say, which of several roles a component plays) can be kept the
// same way under a key of the caller's own.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {
// Only the addresses matter: one distinct object per type asked for.
template <class T>
inline constexpr char kCastKey = 0;
template <class T>
inline constexpr char kFactKey = 0;
}  // namespace detail

class ComponentType {
 public:
  constexpr ComponentType(bool fixedUpdate, bool update, bool lateUpdate)
      : fixedUpdate_(fixedUpdate), update_(update), lateUpdate_(lateUpdate) {}
  ComponentType(const ComponentType&) = delete;
  ComponentType& operator=(const ComponentType&) = delete;

  bool OverridesFixedUpdate() const { return fixedUpdate_; }
  bool OverridesUpdate() const { return update_; }
  bool OverridesLateUpdate() const { return lateUpdate_; }

  // The component as a T, or nullptr; the same answer as dynamic_cast<T*>.
  template <class T>
  T* Cast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    const void* key = &detail::kCastKey<Plain>;
    for (const Entry& e : entries_) {
      if (e.key != key) continue;
      if (e.value == kNotA) return nullptr;
      return reinterpret_cast<Plain*>(reinterpret_cast<char*>(component) + e.value);
    }
    Plain* found = dynamic_cast<Plain*>(component);
    entries_.push_back(
        {key, found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : kNotA});
    return found;
  }

  // A number that depends only on the concrete class, worked out by compute() the first time Key asks.
  template <class Key, class F>
  std::ptrdiff_t Fact(F&& compute) {
    const void* key = &detail::kFactKey<Key>;
    for (const Entry& e : entries_)
      if (e.key == key) return e.value;
    const std::ptrdiff_t value = compute();
    entries_.push_back({key, value});
    return value;
  }

 private:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  struct Entry {
    const void* key;
    std::ptrdiff_t value;  // the T's offset from the component (or kNotA), or a fact
  };
  std::vector<Entry> entries_;
  bool fixedUpdate_;
  bool update_;
  bool lateUpdate_;
};

}  // namespace engine
