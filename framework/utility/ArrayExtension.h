#pragma once
// Helpers for fixed arrays that may be missing, passed as a pointer to the
// vector that holds them (an empty pointer is a missing array).

#include <memory>
#include <vector>

namespace Orvane::Framework::Utility {

class ArrayExtension {
 public:
  // A new array with the same items; no array for no array.
  template <class T>
  static std::shared_ptr<std::vector<T>> CloneArray(const std::vector<T>* array) {
    return array ? std::make_shared<std::vector<T>>(*array) : nullptr;
  }

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* array) {
    return array == nullptr || array->empty();
  }

  // True when the array exists and has items.
  template <class T>
  static bool IsNotNullAndEmpty(const std::vector<T>* array) {
    return !IsNullOrEmpty(array);
  }
};

}  // namespace Orvane::Framework::Utility
