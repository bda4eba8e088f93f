#pragma once
// Shared lists of T for the interface's mesh effects: Get hands out an
// empty list from one pool per element type, Release empties it and files
// it again. The pool lives for the process. Main thread only.

#include <vector>

#include "content/ui/UIObjectPool.h"

template <class T>
class UIListPool {
 public:
  static std::vector<T>* Get() { return listPool.Get(); }
  static void Release(std::vector<T>* toRelease) { listPool.Release(toRelease); }
  // The shared pool, for its counters.
  static const UIObjectPool<std::vector<T>>& Pool() { return listPool; }

 private:
  static inline UIObjectPool<std::vector<T>> listPool{nullptr, [](std::vector<T>& list) { list.clear(); }};
};
