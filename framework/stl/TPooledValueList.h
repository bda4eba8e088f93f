#pragma once
// Slot list of plain values. A slot holding defaultValue() counts as free, so
// that value itself can never be stored. See TPooledListBase for how slots
// are reused.

#include <concepts>
#include <utility>

#include "framework/stl/TPooledListBase.h"

namespace Orvane::Framework::STL {

template <class T>
requires std::copyable<T> && std::equality_comparable<T>
class TPooledValueList : public TPooledListBase<T> {
 public:
  explicit TPooledValueList(T defaultValue = T{}, int capacity = TPooledListBase<T>::kDefaultCapacity)
      : TPooledListBase<T>(std::move(defaultValue), capacity) {}

  const T& defaultValue() const { return this->EmptyItem(); }

 protected:
  bool IsEmptyItem(const T& item) const override { return item == this->EmptyItem(); }
};

}  // namespace Orvane::Framework::STL
