#pragma once
// Free list of reusable records of one type, shared by the whole process and
// safe to use from several threads at once without a lock. The event bus
// takes its queued-event records from here on the raising thread and gives
// them back on the main thread.
//
// Records travel as std::unique_ptr, so a record is owned by exactly one
// place at a time: the caller, a queue, or this free list. The free list
// holds up to ConcurrentQueue's capacity of records at rest; a record given
// back when it is full is simply deleted. The list itself is never
// destroyed, so records given back during shutdown land safely; records
// still resting in it at exit are left to the operating system.

#include <memory>

#include "framework/utility/ConcurrentQueue.h"

namespace Orvane::Framework::Utility {

template <class T>
class ThreadSafePoolClass {
 public:
  // A record from the free list, or a new one when the list is empty.
  static std::unique_ptr<T> AutoCreate() {
    T* record = nullptr;
    if (_FreeList.TryDequeue(record)) return std::unique_ptr<T>(record);
    return std::make_unique<T>();
  }

  // Resets the record (its Clear(), when it has one) and puts it on the free
  // list. An empty pointer is ignored.
  static void Recycle(std::unique_ptr<T> item) {
    if (!item) return;
    if constexpr (requires { item->Clear(); }) item->Clear();
    if (_FreeList.TryEnqueue(item.get())) item.release();
  }

  // Deletes every record resting in the free list.
  static void ClearPool() {
    T* record = nullptr;
    while (_FreeList.TryDequeue(record)) delete record;
  }

 private:
  static constinit inline ConcurrentQueue<T*> _FreeList{};
};

}  // namespace Orvane::Framework::Utility
