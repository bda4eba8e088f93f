// The editor's per-page selection counts: which buttons rise and fall as
// platforms are selected and unselected, and how applying an item moves the
// whole selection onto it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/collection/editor/SelectionCounts.h"

namespace {

TEST(SelectionCountsTest, TwoCirclesAndAFanRaiseBothThenSquareTakesAllThree) {
  SelectionCounts counts;
  EXPECT_TRUE(counts.Add("Circle"));   // first Circle: its button rises
  EXPECT_FALSE(counts.Add("Circle"));  // second: already up
  EXPECT_TRUE(counts.Add("Fan"));
  EXPECT_EQ(counts.Counts(), (std::map<std::string, int>{{"Circle", 2}, {"Fan", 1}}));

  const std::vector<std::string> dropped = counts.MoveAllTo("Square");
  EXPECT_EQ(dropped, (std::vector<std::string>{"Circle", "Fan"}));
  EXPECT_EQ(counts.Counts(), (std::map<std::string, int>{{"Square", 3}}));
}

TEST(SelectionCountsTest, AButtonFallsOnlyWhenItsLastPlatformIsUnselected) {
  SelectionCounts counts;
  counts.Add("peach");
  counts.Add("peach");
  EXPECT_FALSE(counts.Remove("peach"));
  EXPECT_TRUE(counts.Has("peach"));
  EXPECT_TRUE(counts.Remove("peach"));
  EXPECT_FALSE(counts.Has("peach"));
  // A key that is not counted stays uncounted and lowers nothing.
  EXPECT_FALSE(counts.Remove("peach"));
  EXPECT_EQ(counts.Count("peach"), 0);
}

TEST(SelectionCountsTest, ApplyingWithNothingSelectedLeavesNoCount) {
  SelectionCounts counts;
  EXPECT_TRUE(counts.MoveAllTo("Square").empty());
  EXPECT_FALSE(counts.Has("Square"));
  counts.Add("Square");
  counts.Add("Nest");
  EXPECT_EQ(counts.MoveAllTo("Square"), std::vector<std::string>{"Nest"});
  EXPECT_EQ(counts.Count("Square"), 2);
  counts.Clear();
  EXPECT_EQ(counts.Total(), 0);
}

}  // namespace
