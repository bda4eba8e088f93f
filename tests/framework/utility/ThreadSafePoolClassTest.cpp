#include "framework/utility/ThreadSafePoolClass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Orvane::Framework::Utility::ThreadSafePoolClass;

// Each test uses its own record type, because every type has one
// process-wide free list.
template <int Tag>
struct Record {
  static inline std::atomic<int> constructed{0};
  static inline std::atomic<int> destroyed{0};
  Record() { constructed.fetch_add(1); }
  ~Record() { destroyed.fetch_add(1); }
  void Clear() {
    value = 0;
    ++clears;
  }
  int value = 0;
  int clears = 0;
  std::atomic<bool> inUse{false};
};

// Starts from an empty free list and counts from here, so the tests also
// hold when repeated in one process.
template <class R>
struct Fresh {
  Fresh() { ThreadSafePoolClass<R>::ClearPool(); }
  int Constructed() const { return R::constructed.load() - constructed0; }
  int Destroyed() const { return R::destroyed.load() - destroyed0; }
  int constructed0 = R::constructed.load();
  int destroyed0 = R::destroyed.load();
};

TEST(ThreadSafePoolClass, RecycledRecordIsClearedAndHandedOutAgain) {
  using R = Record<1>;
  using Pool = ThreadSafePoolClass<R>;
  const Fresh<R> counts;
  auto record = Pool::AutoCreate();
  record->value = 42;
  R* const address = record.get();
  Pool::Recycle(std::move(record));

  auto again = Pool::AutoCreate();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->value, 0);
  EXPECT_EQ(again->clears, 1);
  EXPECT_EQ(counts.Constructed(), 1);

  auto fresh = Pool::AutoCreate();  // the list is empty again
  EXPECT_NE(fresh.get(), address);
  EXPECT_EQ(counts.Constructed(), 2);
}

TEST(ThreadSafePoolClass, RecyclingNothingIsIgnored) {
  using R = Record<2>;
  using Pool = ThreadSafePoolClass<R>;
  const Fresh<R> counts;
  Pool::Recycle(nullptr);
  auto record = Pool::AutoCreate();
  EXPECT_EQ(counts.Constructed(), 1);
  EXPECT_EQ(record->clears, 0);
}

TEST(ThreadSafePoolClass, ClearPoolDeletesRestingRecords) {
  using R = Record<3>;
  using Pool = ThreadSafePoolClass<R>;
  const Fresh<R> counts;
  for (int i = 0; i < 3; ++i) Pool::Recycle(std::make_unique<R>());
  EXPECT_EQ(counts.Destroyed(), 0);
  Pool::ClearPool();
  EXPECT_EQ(counts.Destroyed(), 3);
  auto record = Pool::AutoCreate();
  EXPECT_EQ(counts.Constructed(), 4);
}

TEST(ThreadSafePoolClass, RecordsBeyondTheFreeListCapacityAreDeleted) {
  using R = Record<4>;
  using Pool = ThreadSafePoolClass<R>;
  const Fresh<R> counts;
  constexpr int kRecords = 300;
  for (int i = 0; i < kRecords; ++i) Pool::Recycle(std::make_unique<R>());
  EXPECT_EQ(kRecords - counts.Destroyed(), 256) << "records resting in the free list";
  Pool::ClearPool();
  EXPECT_EQ(counts.Destroyed(), kRecords);
}

TEST(ThreadSafePoolClass, TypesWithoutClearArePooledToo) {
  struct Plain {
    int value = 0;
  };
  using Pool = ThreadSafePoolClass<Plain>;
  Pool::ClearPool();
  auto record = Pool::AutoCreate();
  record->value = 5;
  Plain* const address = record.get();
  Pool::Recycle(std::move(record));
  auto again = Pool::AutoCreate();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->value, 5) << "nothing to reset without a Clear()";
}

// Several threads take and give back records at once. A record handed to two
// threads at the same time would be caught by its in-use mark; a record
// lost or deleted twice would break the count at the end.
TEST(ThreadSafePoolClass, SeveralThreadsNeverShareARecord) {
  using R = Record<5>;
  using Pool = ThreadSafePoolClass<R>;
  const Fresh<R> counts;
  constexpr int kThreads = 6;
  constexpr int kRounds = 20000;
  std::atomic<int> shared{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&shared] {
      for (int i = 0; i < kRounds; ++i) {
        auto a = Pool::AutoCreate();
        auto b = Pool::AutoCreate();
        if (a->inUse.exchange(true)) shared.fetch_add(1);
        if (b->inUse.exchange(true)) shared.fetch_add(1);
        a->inUse.store(false);
        b->inUse.store(false);
        Pool::Recycle(std::move(b));
        Pool::Recycle(std::move(a));
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(shared.load(), 0);
  Pool::ClearPool();
  EXPECT_EQ(counts.Constructed(), counts.Destroyed());
}

}  // namespace
