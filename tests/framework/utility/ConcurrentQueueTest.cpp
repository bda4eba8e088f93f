/*
 * Tests a fixed-capacity queue that several producers and several consumers may use at once. One
 * case checks order and refusal over repeated fills, one uses a queue with static storage, and the
 * last runs eight threads and counts how often each value arrives.
 */
#include "framework/utility/ConcurrentQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

using Orvane::Framework::Utility::ConcurrentQueue;

TEST(ConcurrentQueue, FifoWithinCapacityAndRefusesWhenFull) {
  ConcurrentQueue<int, 4> queue;
  for (int lap = 0; lap < 3; ++lap) {  // several laps reuse every cell
    // Values differ between laps, for example 20 to 23 in lap 2, so an item left over from an
    // earlier lap would be noticed.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(queue.TryEnqueue(lap * 10 + i));
    EXPECT_FALSE(queue.TryEnqueue(99));
    for (int i = 0; i < 4; ++i) {
      int value = -1;
      ASSERT_TRUE(queue.TryDequeue(value));
      EXPECT_EQ(value, lap * 10 + i);
    }
    int value = -1;
    EXPECT_FALSE(queue.TryDequeue(value));
  }
}

// Constant-initialised and never destroyed, so usable from the static
// initialisation and shutdown of other objects.
static_assert(std::is_trivially_destructible_v<ConcurrentQueue<int*>>);
// constinit makes the build fail if the constructor ever needs to run at start-up.
constinit ConcurrentQueue<int*, 2> gStaticQueue;

TEST(ConcurrentQueue, StaticQueueNeedsNoConstructionCode) {
  int a = 1;
  EXPECT_TRUE(gStaticQueue.TryEnqueue(&a));
  int* out = nullptr;
  EXPECT_TRUE(gStaticQueue.TryDequeue(out));
  EXPECT_EQ(out, &a);
}

// Four producers and four consumers hammer one small queue; every value must
// come out exactly once.
TEST(ConcurrentQueue, ManyProducersAndConsumersDeliverEachValueOnce) {
  constexpr int kThreads = 4;
  constexpr int kPerProducer = 50000;
  constexpr int kTotal = kThreads * kPerProducer;
  auto queue = std::make_unique<ConcurrentQueue<int, 64>>();
  std::vector<std::atomic<int>> seen(kTotal);  // value-initialised to 0
  std::atomic<int> taken{0};

  std::vector<std::thread> threads;
  for (int p = 0; p < kThreads; ++p) {
    threads.emplace_back([&queue, p] {
      for (int i = 0; i < kPerProducer;) {
        // Each producer has its own range, for example 100000 to 149999 for p = 2, so a value is
        // unique and can index seen directly.
        if (queue->TryEnqueue(p * kPerProducer + i)) {
          ++i;
        } else {
          std::this_thread::yield();
        }
      }
    });
  }
  for (int c = 0; c < kThreads; ++c) {
    threads.emplace_back([&] {
      // Consumers stop on the shared total, not on an empty queue, which may only mean that the
      // producers are behind.
      while (taken.load() < kTotal) {
        int value = -1;
        if (queue->TryDequeue(value)) {
          seen[value].fetch_add(1);
          taken.fetch_add(1);
        } else {
          std::this_thread::yield();
        }
      }
    });
  }
  for (auto& t : threads) t.join();

  int wrong = 0;
  // Checked per value, because in the total alone one lost value and one doubled value would
  // cancel out.
  for (const auto& count : seen) wrong += count.load() == 1 ? 0 : 1;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(taken.load(), kTotal);
}

}  // namespace
