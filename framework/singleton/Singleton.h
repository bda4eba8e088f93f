#pragma once
// Shared instance of a plain (non-scene) manager, created with T's default
// constructor on first access and kept for the whole process.

#include <memory>

template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!instance) instance = std::make_unique<T>();
    return instance.get();
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance;
};
