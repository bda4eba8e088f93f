#pragma once
// Slot list of nullable items (pointers, shared pointers, delegates): an
// empty item marks a free slot and is never stored. See TPooledListBase for
// how slots are reused.

#include <concepts>

#include "framework/stl/TPooledListBase.h"

namespace Orvane::Framework::STL {

// An item type with an empty state: default-constructs empty and tests
// false when empty, and compares for equality.
template <class T>
concept NullableItem = std::default_initializable<T> && std::copyable<T> && requires(const T& a, const T& b) {
  static_cast<bool>(a);
  { a == b } -> std::convertible_to<bool>;
};

template <NullableItem T>
class TPooledList : public TPooledListBase<T> {
 public:
  explicit TPooledList(int capacity = TPooledListBase<T>::kDefaultCapacity)
      : TPooledListBase<T>(T{}, capacity) {}

 protected:
  bool IsEmptyItem(const T& item) const override { return !static_cast<bool>(item); }
};

}  // namespace Orvane::Framework::STL
