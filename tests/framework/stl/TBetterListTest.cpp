/*
 * Covers a growable array list: how its buffer grows, how items are added, removed and sorted, and
 * how it handles bad calls. Reading outside the list throws, while editing outside it logs a line
 * and changes nothing. Lists of shared pointers are used where it matters that a vacated slot lets
 * go of its item, because the use count shows a leftover copy. Growth and RemoveAll run from
 * parameter tables, so a new case there is a new row.
 */
#include "framework/stl/TBetterList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/log/OVLog.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::STL::TBetterList;

// Copies the filled items without spare capacity, so a list of one item in a buffer of four gives
// a vector of one.
std::vector<int> Items(const TBetterList<int>& list) { return list.ToArray(); }

// A positive addPlace adds that many slots whenever the buffer is full: 3 gives 3, then 6 at the
// fourth add and 9 at the seventh. Zero or a negative value starts at 4 and doubles, reaching 8 at
// the fifth add and 16 at the ninth.
struct GrowthCase {
  int addPlace;
  std::vector<int> capacityAfterEachAdd;
};

class BetterListGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(BetterListGrowth, GrowsByTheStepOrByDoubling) {
  const GrowthCase& c = GetParam();
  TBetterList<int> list(c.addPlace);
  std::vector<int> capacities;
  for (std::size_t i = 0; i < c.capacityAfterEachAdd.size(); ++i) {
    list.Add(static_cast<int>(i) + 1);
    capacities.push_back(list.Capacity());
  }
  EXPECT_EQ(capacities, c.capacityAfterEachAdd);
  EXPECT_EQ(list.size(), static_cast<int>(c.capacityAfterEachAdd.size()));
  // Items are 1, 2, 3 and so on, so the last one equals the size.
  EXPECT_EQ(list[list.size() - 1], list.size());
}

INSTANTIATE_TEST_SUITE_P(Steps, BetterListGrowth,
                         ::testing::Values(GrowthCase{0, {4, 4, 4, 4, 8, 8, 8, 8, 16}},
                                           GrowthCase{3, {3, 3, 3, 6, 6, 6, 9}},
                                           GrowthCase{1, {1, 2, 3, 4, 5}}, GrowthCase{-2, {4, 4, 4, 4, 8}}));

// Four items fill the first buffer of 4. Changing the step does not resize it; the fifth item
// does, to 4 + 10 = 14.
TEST(TBetterList, StepChangeAppliesToTheNextGrowth) {
  TBetterList<int> list;
  for (int i = 0; i < 4; ++i) list.Add(i);
  list.SetAddPlace(10);
  list.Push(4);
  EXPECT_EQ(list.Capacity(), 14);
}

TEST(TBetterList, PopTakesTheLastAndGivesEmptyWhenNothingIsLeft) {
  TBetterList<std::shared_ptr<int>> list;
  auto first = std::make_shared<int>(1);
  list.Push(first);
  list.Push(std::make_shared<int>(2));
  EXPECT_EQ(*list.Pop(), 2);
  // The returned pointer is a temporary that dies with this statement, so the use count below sees
  // just `first` and whatever the list still holds.
  EXPECT_EQ(list.Pop(), first);
  EXPECT_EQ(first.use_count(), 1) << "a popped slot must not keep its item alive";
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.size(), 0);

  TBetterList<int> values;
  // An empty list of ints gives 0, which looks the same as a stored 0, so check the size first
  // where that matters.
  EXPECT_EQ(values.Pop(), 0);
}

TEST(TBetterList, PeekReadsTheLastAndThrowsWhenEmpty) {
  TBetterList<int> list;
  EXPECT_THROW(list.Peek(), std::out_of_range);
  list.Push(5);
  list.Push(6);
  EXPECT_EQ(list.Peek(), 6);
  EXPECT_EQ(list.size(), 2);
  list.Clear();
  EXPECT_THROW(list.Peek(), std::out_of_range);
}

// `removed` is the count RemoveAll must return, and `kept` holds the survivors in their original
// order.
struct RemoveAllCase {
  const char* name;
  std::vector<int> items;
  int removed;
  std::vector<int> kept;
};

class BetterListRemoveAll : public ::testing::TestWithParam<RemoveAllCase> {};

// In Mixed, 2, 4, 4 and 6 go, and 1, 3 and 5 close up. The adjacent fours catch a loop that skips
// the item after a removal, and TrailingRun catches matches left at the tail.
TEST_P(BetterListRemoveAll, RemovesEvenNumbersKeepingOrder) {
  const RemoveAllCase& c = GetParam();
  TBetterList<int> list;
  for (int v : c.items) list.Add(v);
  EXPECT_EQ(list.RemoveAll([](const int& v) { return v % 2 == 0; }), c.removed);
  EXPECT_EQ(Items(list), c.kept);
  EXPECT_EQ(list.size(), static_cast<int>(c.kept.size()));
}

INSTANTIATE_TEST_SUITE_P(Lists, BetterListRemoveAll,
                         ::testing::Values(RemoveAllCase{"Empty", {}, 0, {}},
                                           RemoveAllCase{"NoneMatch", {1, 3, 5}, 0, {1, 3, 5}},
                                           RemoveAllCase{"AllMatch", {2, 4, 6, 8, 10}, 5, {}},
                                           RemoveAllCase{"Mixed", {2, 1, 4, 4, 3, 6, 5}, 4, {1, 3, 5}},
                                           RemoveAllCase{"TrailingRun", {1, 3, 2, 2}, 2, {1, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 3 moves down to index 1. A use count of 1 means that neither the moved slots nor the vacated
// tail still hold the removed item.
TEST(TBetterList, RemoveAllReleasesRemovedItems) {
  TBetterList<std::shared_ptr<int>> list;
  auto gone = std::make_shared<int>(2);
  list.Add(std::make_shared<int>(1));
  list.Add(gone);
  list.Add(std::make_shared<int>(3));
  EXPECT_EQ(list.RemoveAll([](const std::shared_ptr<int>& p) { return *p == 2; }), 1);
  EXPECT_EQ(gone.use_count(), 1);
  EXPECT_EQ(*list[1], 3);
}

// Five adds grow the buffer to 8 and Trim cuts it to the 5 in use. Dispose leaves no buffer at
// all, so the next Add starts again from 4.
TEST(TBetterList, DisposeDropsTheBufferAndTrimFitsIt) {
  TBetterList<int> list;
  for (int i = 0; i < 5; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  list.Trim();
  EXPECT_EQ(list.Capacity(), 5);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3, 4}));

  list.Dispose();
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  list.Add(9);
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_EQ(Items(list), (std::vector<int>{9}));
}

TEST(TBetterList, InsertRemoveAndLookups) {
  TBetterList<int> list;
  for (int v : {1, 2, 3, 4}) list.Add(v);
  list.Insert(0, 0);
  // An index equal to the size is allowed and appends.
  list.Insert(5, 5);
  list.Insert(2, 9);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 9, 2, 3, 4, 5}));
  EXPECT_TRUE(list.Remove(9));
  EXPECT_FALSE(list.Remove(9));
  list.RemoveAt(0);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list.IndexOf(4), 3);
  EXPECT_TRUE(list.Contains(5));
  EXPECT_FALSE(list.Contains(0));
  // Five items are left, so 5 is the first index past the end.
  EXPECT_THROW(list[5], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
}

// With one item, Insert accepts 0 or 1 and RemoveAt accepts just 0, so both calls miss.
TEST(TBetterList, OutOfRangeEditsAreLoggedAndIgnored) {
  TBetterList<int> list;
  list.Add(1);
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  list.Insert(3, 7);
  list.RemoveAt(1);
  EXPECT_EQ(Items(list), (std::vector<int>{1}));
  EXPECT_EQ(console.Texts(), (std::vector<std::string>{"TBetterList Insert index 3 out of range, size:1",
                                                       "TBetterList RemoveAt index 1 out of range, size:1"}));
}

// Equal keys must keep their order: 1b 1e 2d 3a 3c reads "bedac". The second sort starts from that
// result and reverses the keys, yet a stays before c and b before e, giving "acdbe".
TEST(TBetterList, SortUsesTheThreeWayComparisonAndKeepsEqualsInOrder) {
  TBetterList<std::pair<int, char>> list;
  const std::vector<std::pair<int, char>> items{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
  for (const auto& item : items) list.Add(item);
  list.Sort([](const std::pair<int, char>& a, const std::pair<int, char>& b) { return a.first - b.first; });
  std::string order;
  for (const auto& item : list) order += item.second;
  EXPECT_EQ(order, "bedac");

  list.Sort([](const std::pair<int, char>& a, const std::pair<int, char>& b) { return b.first - a.first; });
  order.clear();
  for (const auto& item : list) order += item.second;
  EXPECT_EQ(order, "acdbe");
}

TEST(TBetterList, SortWithoutComparisonLeavesOrder) {
  TBetterList<int> list;
  for (int v : {3, 1, 2}) list.Add(v);
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  // An empty comparison is reported and must not be called.
  list.Sort({});
  EXPECT_EQ(Items(list), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(console.HasLine("TBetterList Sort without a comparison"));
}

}  // namespace
