// The interface's list and object pools.

#include <gtest/gtest.h>

#include "content/ui/UIListPool.h"
#include "content/ui/UIObjectPool.h"
#include "support/ConsoleCapture.h"

namespace {

// Covers the object pool and the list pool built on the same release rules. Get hands out a
// released object before making a new one, and Release runs the release action and files the
// object for reuse. Releasing the last released object again logs this message but still files it,
// which upsets the counts and lets one object be handed out twice.
constexpr const char* kDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

struct Vertex {
  int x = 0;
};

// Counts matching lines, not matches: a line holding the text twice adds one.
std::size_t Count(const test::ConsoleCapture& console, const std::string& part) {
  std::size_t n = 0;
  for (const auto& line : console.Lines())
    if (line.text.find(part) != std::string::npos) ++n;
  return n;
}

TEST(UIObjectPoolTest, GetReusesReleasedObjectsAndCountsWhatItMade) {
  int gets = 0;
  int releases = 0;
  UIObjectPool<Vertex> pool([&](Vertex&) { ++gets; },
                            [&](Vertex& v) {
                              ++releases;
                              v.x = 0;
                            });
  Vertex* a = pool.Get();
  Vertex* b = pool.Get();
  ASSERT_NE(a, b);
  // A non-zero value makes the reset by the release action visible below.
  a->x = 9;
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  EXPECT_EQ(pool.countInactive(), 0);

  pool.Release(a);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(a->x, 0) << "the release action ran";
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 1);

  EXPECT_EQ(pool.Get(), a) << "a released object is handed out again";
  EXPECT_EQ(pool.countAll(), 2);
  // The get action runs for reused objects too: three gets, though only two objects were made.
  EXPECT_EQ(gets, 3);
}

TEST(UIObjectPoolTest, ReleasingTheSameObjectTwiceInARowLogsAndFilesItAgain) {
  test::ConsoleCapture console;
  UIObjectPool<Vertex> pool;
  Vertex* a = pool.Get();
  Vertex* b = pool.Get();
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(Count(console, kDoubleRelease), 0u) << "only a repeat of the last release is noticed";
  // b is the latest release, so this repeat is noticed.
  pool.Release(b);
  EXPECT_EQ(Count(console, kDoubleRelease), 1u);
  EXPECT_EQ(pool.countInactive(), 3);
  // Active is made minus inactive: two objects made and three entries filed give 2 - 3 = -1.
  EXPECT_EQ(pool.countActive(), -1);
}

TEST(UIListPoolTest, ReleasedListsComeBackEmptyAndADoubleReleaseKeepsBothEntries) {
  test::ConsoleCapture console;
  std::vector<int>* list = UIListPool<int>::Get();
  ASSERT_NE(list, nullptr);
  list->assign({1, 2, 3});
  // The list pool is static and shared by all users of the same element type, so counts are
  // compared with this starting value, not with zero.
  const int inactiveBefore = UIListPool<int>::Pool().countInactive();
  UIListPool<int>::Release(list);
  // The pool keeps the released list alive, which is why it can still be inspected.
  EXPECT_TRUE(list->empty());
  EXPECT_EQ(UIListPool<int>::Pool().countInactive(), inactiveBefore + 1);

  std::vector<int>* again = UIListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());

  UIListPool<int>::Release(again);
  UIListPool<int>::Release(again);
  EXPECT_EQ(Count(console, kDoubleRelease), 1u);
  EXPECT_EQ(UIListPool<int>::Pool().countInactive(), inactiveBefore + 2);
  // Both entries are the same list, so it is handed out twice.
  EXPECT_EQ(UIListPool<int>::Get(), list);
  EXPECT_EQ(UIListPool<int>::Get(), list);
}

}  // namespace
