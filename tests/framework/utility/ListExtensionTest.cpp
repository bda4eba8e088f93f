/*
 * Tests helpers for shared lists, chiefly two random pickers that differ in what they do to the
 * source. GetRandomList takes distinct items out of it, while GetNewRandomList leaves it alone and
 * may repeat items. A parameterised table covers the size limits for both, and seeded cases check
 * distinctness, even spread and repeatability. The rest covers cloning, conversion and presence
 * checks.
 */
#include "framework/utility/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace {

using Orvane::Framework::Utility::ListExtension;
using IntList = ListExtension::List<int>;

// Lists are shared pointers, so in these tests comparing two IntLists compares identity, and
// comparing what they point to compares contents.
IntList Make(std::vector<int> items) { return std::make_shared<std::vector<int>>(std::move(items)); }
IntList OneToFive() { return Make({1, 2, 3, 4, 5}); }

// One row of the limits table, used by both pickers. When expectList is false the result must be
// null, not an empty list.
struct LimitCase {
  const char* name;
  bool missing;
  int count;  // source is 1..count
  int n;
  bool expectList;
  int expectSize;
};

// Too large a request is cut to what exists: 9 picks from 5 items give 5. A request of zero or
// less gives null even when the source has items.
const LimitCase kLimitCases[] = {
    {"MissingSource", true, 0, 2, false, 0}, {"EmptySource", false, 0, 2, false, 0},
    {"ZeroPicks", false, 5, 0, false, 0},    {"NegativePicks", false, 5, -1, false, 0},
    {"AllPicks", false, 5, 5, true, 5},      {"MorePicksThanItems", false, 5, 9, true, 5},
    {"SomePicks", false, 5, 2, true, 2},     {"OnePick", false, 1, 1, true, 1},
};

// Builds a new list on every call, so the tests also use it as an untouched reference to compare
// the source with.
IntList SourceFor(const LimitCase& c) {
  if (c.missing) return nullptr;
  std::vector<int> items;
  for (int i = 1; i <= c.count; ++i) items.push_back(i);
  return Make(items);
}

class RandomListLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RandomListLimits, GetRandomListTakesPicksOutOfTheSource) {
  const LimitCase& c = GetParam();
  IntList source = SourceFor(c);
  IntList picked = ListExtension::GetRandomList(source, c.n);
  ASSERT_EQ(picked != nullptr, c.expectList);
  if (!picked) return;
  EXPECT_NE(picked, source) << "always a list of its own";
  EXPECT_EQ(static_cast<int>(picked->size()), c.expectSize);
  // When the request covers the whole list, the result is a copy and nothing is removed. Only
  // SomePicks takes the other branch, where 5 - 2 = 3 items remain.
  if (c.n >= c.count) {
    EXPECT_EQ(*picked, *SourceFor(c)) << "the whole list, in order";
    EXPECT_EQ(static_cast<int>(source->size()), c.count) << "the source is left alone";
  } else {
    EXPECT_EQ(static_cast<int>(source->size()), c.count - c.n);
  }
}

TEST_P(RandomListLimits, GetNewRandomListLeavesTheSourceAlone) {
  const LimitCase& c = GetParam();
  IntList source = SourceFor(c);
  IntList picked = ListExtension::GetNewRandomList(source, c.n);
  ASSERT_EQ(picked != nullptr, c.expectList);
  if (!picked) return;
  EXPECT_EQ(static_cast<int>(picked->size()), c.expectSize);
  // Here the caller gets the source pointer itself, unlike with GetRandomList, so changing the
  // result would change the source too.
  if (c.n >= c.count) {
    EXPECT_EQ(picked, source) << "the source list itself";
  } else {
    EXPECT_NE(picked, source);
  }
  EXPECT_EQ(*source, *SourceFor(c));
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Limits, RandomListLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListExtension, GetRandomListPicksDistinctItemsThatLeaveTheSource) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    IntList source = OneToFive();
    IntList picked = ListExtension::GetRandomList(source, 2);
    ASSERT_EQ(picked->size(), 2u);
    ASSERT_EQ(source->size(), 3u);
    // The remaining and the picked items together must be exactly 1 to 5, so a lost item and a
    // doubled one both show up.
    std::multiset<int> all(source->begin(), source->end());
    all.insert(picked->begin(), picked->end());
    EXPECT_EQ(all, (std::multiset<int>{1, 2, 3, 4, 5})) << "seed " << seed;
    EXPECT_TRUE(std::is_sorted(source->begin(), source->end())) << "the rest keeps its order";
  }
}

// Seeded, so the counts are fixed; the band is wide enough (about seven
// standard deviations) for any fair generator and catches a pick that can
// never land on some position.
TEST(ListExtension, PicksAreSpreadEvenlyOverThePositions) {
  constexpr int kRuns = 5000;
  // Six slots let the values 1 to 5 serve as indexes; slot 0 stays unused.
  std::vector<int> withoutRepeat(6, 0);
  std::vector<int> withRepeat(6, 0);
  engine::Random::InitState(7);
  for (int run = 0; run < kRuns; ++run) {
    ++withoutRepeat[ListExtension::GetRandomList(OneToFive(), 1)->front()];
    // Asking for 4 of 5 keeps the call on its random path; asking for 5 would return the source
    // itself.
    const IntList picks = ListExtension::GetNewRandomList(OneToFive(), 4);
    for (int v : *picks) ++withRepeat[v];
  }
  for (int v = 1; v <= 5; ++v) {
    // One pick per run over five items gives 1000 expected hits each. Four picks per run give
    // 4000, hence the wider band on the next line.
    EXPECT_NEAR(withoutRepeat[v], kRuns / 5, 200) << "item " << v;
    EXPECT_NEAR(withRepeat[v], kRuns * 4 / 5, 400) << "item " << v;
  }
}

TEST(ListExtension, GetNewRandomListRepeatsItems) {
  int listsWithRepeats = 0;
  engine::Random::InitState(11);
  for (int run = 0; run < 50; ++run) {
    IntList picked = ListExtension::GetNewRandomList(OneToFive(), 4);
    std::set<int> distinct(picked->begin(), picked->end());
    // A set drops duplicates, so a smaller set means a repeat. Four fair picks from five items are
    // all distinct only about 19% of the time, so 50 runs without a repeat are practically
    // impossible.
    if (distinct.size() < picked->size()) ++listsWithRepeats;
  }
  EXPECT_GT(listsWithRepeats, 0);
}

TEST(ListExtension, SameSeedGivesSamePicks) {
  engine::Random::InitState(1234);
  IntList first = ListExtension::GetRandomList(Make({1, 2, 3, 4, 5, 6, 7, 8}), 4);
  // Seeding again restarts the shared generator; without it the second call would continue the
  // sequence and pick differently.
  engine::Random::InitState(1234);
  IntList second = ListExtension::GetRandomList(Make({1, 2, 3, 4, 5, 6, 7, 8}), 4);
  EXPECT_EQ(*first, *second);
}

TEST(ListExtension, CloneAndConvertMakeIndependentCopies) {
  IntList source = Make({3, 1, 2});
  IntList clone = ListExtension::Clone(source);
  ASSERT_NE(clone, source);
  EXPECT_EQ(*clone, *source);
  // Growing the clone must leave the source at three items, which shows that they share no
  // storage.
  clone->push_back(9);
  EXPECT_EQ(source->size(), 3u);
  EXPECT_EQ(ListExtension::Clone<int>(nullptr), nullptr);

  const std::vector<int> array{4, 5};
  IntList converted = ListExtension::ConvertToList(&array);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(*converted, array);
  EXPECT_EQ(ListExtension::ConvertToList<int>(nullptr), nullptr);
}

struct PresenceCase {
  const char* name;
  IntList list;
  bool nullOrEmpty;
  bool hasTwo;
};

TEST(ListExtension, PresenceChecks) {
  const std::vector<PresenceCase> cases{
      {"Missing", nullptr, true, false},
      {"Empty", Make({}), true, false},
      {"WithoutTwo", Make({1, 3}), false, false},
      {"WithTwo", Make({1, 2}), false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListExtension::IsNullOrEmpty(c.list), c.nullOrEmpty) << c.name;
    EXPECT_EQ(ListExtension::IsNotNullAndEmpty(c.list), !c.nullOrEmpty) << c.name;
    // Has must also answer false for a null list instead of dereferencing it.
    EXPECT_EQ(ListExtension::Has(c.list, 2), c.hasTwo) << c.name;
  }
}

}  // namespace
