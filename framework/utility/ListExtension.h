#pragma once
// Helpers for lists that may be missing. A list is passed as a shared
// pointer because a missing list (empty pointer) is a real answer here, and
// because GetNewRandomList may hand back the very list it was given.
// Random picks use the engine's seeded random source, so a seeded run picks
// the same items again.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace Orvane::Framework::Utility {

class ListExtension {
 public:
  template <class T>
  using List = std::shared_ptr<std::vector<T>>;

  // n distinct items, each picked uniformly and taken out of the source (which
  // shrinks by n), in the order picked. A copy of the whole list when n is at
  // least its count (the source is then left alone); no list for a missing or
  // empty source or n <= 0.
  template <class T>
  static List<T> GetRandomList(const List<T>& list, int n) {
    if (IsNullOrEmpty(list) || n <= 0) return nullptr;
    if (n >= Count(list)) return Clone(list);
    auto picked = std::make_shared<std::vector<T>>();
    picked->reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const auto index = static_cast<std::ptrdiff_t>(engine::Random::Range(0, Count(list)));
      picked->push_back(std::move((*list)[index]));
      list->erase(list->begin() + index);
    }
    return picked;
  }

  // n items picked uniformly with repetition; the source is left alone. The
  // source itself when n is at least its count; no list for a missing or
  // empty source or n <= 0.
  template <class T>
  static List<T> GetNewRandomList(const List<T>& list, int n) {
    if (IsNullOrEmpty(list) || n <= 0) return nullptr;
    if (n >= Count(list)) return list;
    auto picked = std::make_shared<std::vector<T>>();
    picked->reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      picked->push_back((*list)[static_cast<std::size_t>(engine::Random::Range(0, Count(list)))]);
    }
    return picked;
  }

  // A new list with the same items; no list for no list.
  template <class T>
  static List<T> Clone(const List<T>& list) {
    return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
  }

  // A new list holding the array's items; no list for no array.
  template <class T>
  static List<T> ConvertToList(const std::vector<T>* array) {
    return array ? std::make_shared<std::vector<T>>(*array) : nullptr;
  }

  // Whether the list exists and holds the item.
  template <class T>
  static bool Has(const List<T>& list, const T& item) {
    return IsNotNullAndEmpty(list) && std::find(list->begin(), list->end(), item) != list->end();
  }

  template <class T>
  static bool IsNullOrEmpty(const List<T>& list) {
    return !list || list->empty();
  }

  // True when the list exists and has items.
  template <class T>
  static bool IsNotNullAndEmpty(const List<T>& list) {
    return !IsNullOrEmpty(list);
  }

 private:
  template <class T>
  static int Count(const List<T>& list) {
    return static_cast<int>(list->size());
  }
};

}  // namespace Orvane::Framework::Utility
