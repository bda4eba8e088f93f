/*
 * Exercises a fixed-capacity queue through TryEnqueue, TryDequeue, Count and Clear. The tests on
 * one thread pin down exact results at the edges: full, empty, wrapped around and cleared.
 * ClearProbe lets one of them enqueue from inside a running Clear, and the last test sets a real
 * producer thread against a consumer.
 */
#include "framework/stl/ThreadSafeQueue_SPSC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Orvane::Framework::STL::ThreadSafeQueue_SPSC;

TEST(ThreadSafeQueue_SPSC, FullQueueRefusesUntilOneIsTaken) {
  ThreadSafeQueue_SPSC<int> queue(256);
  // All 256 cells must be usable: a ring that keeps one cell free to tell full from empty would
  // refuse the last item here.
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(queue.TryEnqueue(i)) << i;
  EXPECT_EQ(queue.Count(), 256);
  EXPECT_FALSE(queue.TryEnqueue(256));

  int item = -1;
  ASSERT_TRUE(queue.TryDequeue(item));
  EXPECT_EQ(item, 0);
  EXPECT_TRUE(queue.TryEnqueue(256));
  EXPECT_FALSE(queue.TryEnqueue(257));
  EXPECT_EQ(queue.Count(), 256);
}

TEST(ThreadSafeQueue_SPSC, KeepsOrderAcrossManyWrapArounds) {
  ThreadSafeQueue_SPSC<int> queue(3);
  std::vector<int> out;
  int next = 0;
  // Uneven batches so head and tail wrap at different moments.
  for (int round = 0; round < 20; ++round) {
    // Batches run 1, 2, 3 and never exceed the capacity of 3, so no enqueue may be refused. Twenty
    // rounds send 39 items through the three cells.
    const int batch = 1 + round % 3;
    for (int i = 0; i < batch; ++i) ASSERT_TRUE(queue.TryEnqueue(next++));
    for (int i = 0; i < batch; ++i) {
      int item = -1;
      ASSERT_TRUE(queue.TryDequeue(item));
      out.push_back(item);
    }
  }
  ASSERT_EQ(static_cast<int>(out.size()), next);
  for (int i = 0; i < next; ++i) EXPECT_EQ(out[i], i);
}

TEST(ThreadSafeQueue_SPSC, EmptyQueueGivesNothing) {
  ThreadSafeQueue_SPSC<std::unique_ptr<int>> queue(4);
  auto item = std::make_unique<int>(3);
  EXPECT_FALSE(queue.TryDequeue(item));
  // A failed dequeue still overwrites the caller's variable: it held 3 before the call and is null
  // after it.
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(queue.Count(), 0);
}

TEST(ThreadSafeQueue_SPSC, RefusedItemStaysWithTheCallerAndTakenCellIsEmptied) {
  ThreadSafeQueue_SPSC<std::shared_ptr<int>> queue(1);
  auto first = std::make_shared<int>(1);
  ASSERT_TRUE(queue.TryEnqueue(first));
  auto second = std::make_shared<int>(2);
  // std::move is only a cast, so a refusing queue must leave second untouched for the caller to
  // try again.
  EXPECT_FALSE(queue.TryEnqueue(std::move(second)));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second, 2);

  std::shared_ptr<int> taken;
  ASSERT_TRUE(queue.TryDequeue(taken));
  taken.reset();
  EXPECT_EQ(first.use_count(), 1) << "the queue must not keep a taken item alive";
}

TEST(ThreadSafeQueue_SPSC, ClearDropsEverythingAndTheQueueStaysUsable) {
  ThreadSafeQueue_SPSC<int> queue(4);
  for (int i = 0; i < 3; ++i) queue.TryEnqueue(i);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  int item = -1;
  EXPECT_FALSE(queue.TryDequeue(item));
  // Four adds fill the whole capacity, which shows that Clear gave back each cell.
  for (int i = 10; i < 14; ++i) EXPECT_TRUE(queue.TryEnqueue(i));
  ASSERT_TRUE(queue.TryDequeue(item));
  EXPECT_EQ(item, 10);
}

// An item whose assignment runs a hook once: it lets a single-threaded test
// enqueue at the exact moment a clear is draining, as a producer thread could.
struct ClearProbe {
  static inline std::function<void()> onAssign;
  int value = 0;
  ClearProbe() = default;
  explicit ClearProbe(int v) : value(v) {}
  ClearProbe(const ClearProbe&) = default;
  ClearProbe(ClearProbe&&) = default;
  ClearProbe& operator=(const ClearProbe&) = default;
  ClearProbe& operator=(ClearProbe&& other) noexcept {
    value = other.value;
    // The hook is taken out before it is called, so assignments made by the hook's own enqueue
    // cannot run it again.
    if (auto hook = std::exchange(onAssign, nullptr)) hook();
    return *this;
  }
};

TEST(ThreadSafeQueue_SPSC, AnItemDroppedDuringAClearIsReportedAsNotQueued) {
  ThreadSafeQueue_SPSC<ClearProbe> queue(4);
  ASSERT_TRUE(queue.TryEnqueue(ClearProbe(1)));
  bool acceptedDuringClear = true;
  // Set only after the first enqueue, so that the assignment which fires it is one made by Clear.
  ClearProbe::onAssign = [&] { acceptedDuringClear = queue.TryEnqueue(ClearProbe(2)); };
  queue.Clear();
  // The hook refers to locals of this test and must not outlast them if it was never fired.
  ClearProbe::onAssign = nullptr;
  EXPECT_FALSE(acceptedDuringClear) << "the item raised during the clear was not stored";
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_TRUE(queue.TryEnqueue(ClearProbe(3))) << "after the clear the queue takes items again";
  ClearProbe item;
  ASSERT_TRUE(queue.TryDequeue(item));
  EXPECT_EQ(item.value, 3);
}

TEST(ThreadSafeQueue_SPSC, OneProducerThreadOneConsumerThreadKeepOrder) {
  constexpr int kItems = 200000;
  // 200000 items through 64 cells means at least 3125 trips round the ring.
  ThreadSafeQueue_SPSC<int> queue(64);
  std::thread producer([&queue] {
    for (int i = 0; i < kItems;) {
      if (queue.TryEnqueue(i)) {
        ++i;
      } else {
        std::this_thread::yield();
      }
    }
  });
  std::vector<int> received;
  received.reserve(kItems);
  // Counts items received, not attempts, so a lost item would show as a test that never ends.
  while (static_cast<int>(received.size()) < kItems) {
    int item = -1;
    if (queue.TryDequeue(item)) {
      received.push_back(item);
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  int outOfOrder = 0;
  // Counting the mismatches gives one failure instead of up to 200000.
  for (int i = 0; i < kItems; ++i) outOfOrder += received[i] == i ? 0 : 1;
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
