#pragma once
// Shared instance of a framework service. The instance is created on first
// access and its Init() runs once, after it has been stored, so code inside
// Init may already read Instance(). Dispose() forgets the instance; the next
// access builds and initialises a fresh one.

#include <memory>
#include <utility>

namespace Orvane::Framework::Utility {

template <class T>
class TSingleton {
 public:
  static T* Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      _instance->Init();
    }
    return _instance.get();
  }
  static T* GetInstance() { return Instance(); }
  static bool HasInstance() { return _instance != nullptr; }

  virtual ~TSingleton() = default;
  virtual void Init() {}
  // Empties the shared instance. The instance itself lives until the end of
  // this call, so a derived Dispose may still tidy up after calling this one.
  // Only the instance in the shared slot retires: a second Dispose of an
  // instance already retired (or of a stale one after a fresh instance was
  // made) changes nothing, so it never frees the object it runs on.
  virtual void Dispose() {
    if (_instance.get() != static_cast<T*>(this)) return;
    retired_ = std::move(_instance);
  }

 protected:
  TSingleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
  // The last disposed instance, kept until the next Dispose so that a service
  // may finish its own Dispose after the shared slot was emptied.
  static inline std::unique_ptr<T> retired_;
};

}  // namespace Orvane::Framework::Utility
