#pragma once
// Bounded queue that any number of threads may enqueue into and dequeue from
// at once, without a lock (the ring of Dmitry Vyukov's bounded MPMC queue).
// ThreadSafePoolClass keeps its free records in one.
//
// Why it is correct: every cell carries a sequence number saying whose turn
// it is. A cell at ring position pos is free for the enqueuer of ticket pos
// when its sequence equals pos, and full for the dequeuer of ticket pos when
// it equals pos + 1. A thread first reads the sequence (acquire), then claims
// its ticket with a compare-and-swap on the shared position, and only then
// touches the cell's value; it hands the cell on by storing the next sequence
// (release): pos + 1 after an enqueue, pos + capacity after a dequeue, which
// is the enqueue turn one lap later. So a value is never read before it is
// written, never written while being read, and a cell reused a lap later has
// a different sequence, which is what rules out the ABA confusion a plain
// compare-and-swap stack suffers from. A thread that finds the cell not yet
// handed on reports full or empty instead of waiting, so no thread ever
// waits for another. The price: a thread stalled between claiming a cell and
// handing it on makes the others see a spurious full or empty at that cell
// until it resumes; for a free list that only means one more allocation or
// deletion.
//
// The queue is constant-initialised and trivially destructible (values must
// be trivially copyable and destructible, pointers in practice), so a
// static one is usable at any point of start-up and shutdown. To get there
// with every atomic starting at zero, a cell stores its sequence minus its
// own index.

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace Orvane::Framework::Utility {

template <class T, std::size_t Capacity = 256>
requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>
class ConcurrentQueue {
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

 public:
  constexpr ConcurrentQueue() = default;
  ConcurrentQueue(const ConcurrentQueue&) = delete;
  ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;

  // False when every cell is taken.
  bool TryEnqueue(T value) {
    std::size_t pos = enqueuePos_.load(std::memory_order_relaxed);
    Cell* cell = nullptr;
    for (;;) {
      cell = &cells_[pos & kMask];
      const auto diff = static_cast<std::ptrdiff_t>(SequenceOf(*cell, pos) - pos);
      if (diff == 0) {
        if (enqueuePos_.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed)) break;
      } else if (diff < 0) {
        return false;
      } else {
        pos = enqueuePos_.load(std::memory_order_relaxed);
      }
    }
    cell->value = value;
    Publish(*cell, pos, pos + 1);
    return true;
  }

  // False when no value is ready.
  bool TryDequeue(T& value) {
    std::size_t pos = dequeuePos_.load(std::memory_order_relaxed);
    Cell* cell = nullptr;
    for (;;) {
      cell = &cells_[pos & kMask];
      const auto diff = static_cast<std::ptrdiff_t>(SequenceOf(*cell, pos) - (pos + 1));
      if (diff == 0) {
        if (dequeuePos_.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed)) break;
      } else if (diff < 0) {
        return false;
      } else {
        pos = dequeuePos_.load(std::memory_order_relaxed);
      }
    }
    value = cell->value;
    cell->value = T{};
    Publish(*cell, pos, pos + Capacity);
    return true;
  }

  static constexpr std::size_t capacity() { return Capacity; }

 private:
  static constexpr std::size_t kMask = Capacity - 1;

  struct Cell {
    std::atomic<std::size_t> sequenceMinusIndex{0};
    T value{};
  };

  static std::size_t SequenceOf(const Cell& cell, std::size_t pos) {
    return cell.sequenceMinusIndex.load(std::memory_order_acquire) + (pos & kMask);
  }
  static void Publish(Cell& cell, std::size_t pos, std::size_t sequence) {
    cell.sequenceMinusIndex.store(sequence - (pos & kMask), std::memory_order_release);
  }

  // Producers and consumers hammer different positions; keep them apart.
  alignas(64) std::atomic<std::size_t> enqueuePos_{0};
  alignas(64) std::atomic<std::size_t> dequeuePos_{0};
  alignas(64) Cell cells_[Capacity]{};
};

}  // namespace Orvane::Framework::Utility
