/*
 * Checks that a three-way comparison function can serve as the less-than predicate of std::sort.
 */
#include "framework/stl/FunctorComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Orvane::Framework::STL::FunctorComparer;

TEST(FunctorComparer, OrdersByTheSignOfTheComparison) {
  FunctorComparer<int> comparer;
  // Compares last digits: 21 against 13 gives 1 - 3 = -2, so 21 comes first. 11 and 21 tie at 0,
  // which must count as not less.
  comparer.SetComparison([](const int& a, const int& b) { return (a % 10) - (b % 10); });
  EXPECT_TRUE(comparer(21, 13));
  EXPECT_FALSE(comparer(13, 21));
  EXPECT_FALSE(comparer(11, 21));
  std::vector<int> values{19, 32, 5, 40};
  std::sort(values.begin(), values.end(), comparer);
  EXPECT_EQ(values, (std::vector<int>{40, 32, 5, 19}));
}

// Compare returns 0, so neither order is "less".
TEST(FunctorComparer, WithoutComparisonEverythingIsEqual) {
  FunctorComparer<int> comparer;
  EXPECT_FALSE(comparer.HasComparison());
  EXPECT_EQ(comparer.Compare(1, 2), 0);
  EXPECT_FALSE(comparer(1, 2));
  EXPECT_FALSE(comparer(2, 1));
}

}  // namespace
