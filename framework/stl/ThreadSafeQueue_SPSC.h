#pragma once
// Fixed-capacity ring for handing items from exactly one producer thread to
// exactly one consumer thread without a lock. The event bus queues its
// asynchronous events here.
//
// Why it is safe: _tail is touched only by the producer and _head only by
// the consumer; the atomic _size is the one value both share. The producer
// writes a cell and then raises _size with release order; the consumer reads
// _size with acquire order before touching a cell, so it sees the finished
// item. The other way round, the consumer empties a cell before lowering
// _size with release order, and the producer's acquire read of _size in the
// capacity check makes sure it never overwrites a cell still being read.
//
// ClearFlag is a try-only guard, never waited on: Clear() holds it while it
// drains, and an enqueue that finds it held drops its item (and says so by
// returning false), so nothing raised during a clear survives it. An enqueue holds it too, for the few
// instructions of its store; a Clear() that meets it then still drains but
// leaves the flag to its owner.

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace Orvane::Framework::STL {

template <class T>
class ThreadSafeQueue_SPSC {
 public:
  explicit ThreadSafeQueue_SPSC(int capacity)
      : _array(static_cast<std::size_t>(capacity > 0 ? capacity : 1)) {}

  ThreadSafeQueue_SPSC(const ThreadSafeQueue_SPSC&) = delete;
  ThreadSafeQueue_SPSC& operator=(const ThreadSafeQueue_SPSC&) = delete;

  // Producer only. False when the item was not stored: the queue is full or a
  // clear runs. The item is then left with the caller.
  bool TryEnqueue(const T& item) { return Enqueue(item); }
  bool TryEnqueue(T&& item) { return Enqueue(std::move(item)); }

  // Consumer only. False, with an empty item, when the queue is empty.
  bool TryDequeue(T& item) {
    if (_size.load(std::memory_order_acquire) == 0) {
      item = T{};
      return false;
    }
    item = std::move(_array[_head]);
    _array[_head] = T{};
    _head = (_head + 1) % _array.size();
    _size.fetch_sub(1, std::memory_order_release);
    return true;
  }

  // Consumer only: drops every queued item.
  void Clear() {
    const bool owned = !ClearFlag.test_and_set(std::memory_order_acquire);
    T dropped;
    while (TryDequeue(dropped)) dropped = T{};
    if (owned) ClearFlag.clear(std::memory_order_release);
  }

  // Exact on the consumer thread; from the producer it may lag behind dequeues.
  int Count() const { return static_cast<int>(_size.load(std::memory_order_acquire)); }
  int Capacity() const { return static_cast<int>(_array.size()); }

 private:
  template <class U>
  bool Enqueue(U&& item) {
    if (_size.load(std::memory_order_acquire) >= _array.size()) return false;
    if (ClearFlag.test_and_set(std::memory_order_acquire)) return false;
    _array[_tail] = std::forward<U>(item);
    _tail = (_tail + 1) % _array.size();
    _size.fetch_add(1, std::memory_order_release);
    ClearFlag.clear(std::memory_order_release);
    return true;
  }

  std::vector<T> _array;
  std::size_t _head = 0;  // consumer side
  std::size_t _tail = 0;  // producer side
  std::atomic<std::size_t> _size{0};
  std::atomic_flag ClearFlag;
};

}  // namespace Orvane::Framework::STL
