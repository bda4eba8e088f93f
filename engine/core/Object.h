#pragma once
// The base of everything that lives in a scene. It carries a life token so
// that weak references (Ref) can tell when their object was destroyed.

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // False once the object has been destroyed (weak references then read empty).
  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<void> LifeToken() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::string name_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A weak reference to a scene object or component: reads empty once it is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object)  // NOLINT(google-explicit-constructor)
      : ptr_(object), life_(object ? object->LifeToken() : std::weak_ptr<void>{}) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref{}; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
