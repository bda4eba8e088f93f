/*
 * Checks how a level and a total item count become a progress bar: its maximum, its value and its
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/ItemCountDisplay.h"

namespace {

struct DisplayCase {
  int level;
  std::int64_t count;
  float maxValue, value;
  std::string text;
};

TEST(ItemCountDisplayTest, ShowsTheProgressInsideTheLevelAndMaxAtTheTop) {
  // The value is the total less the count at which the level begins. Level 2 begins at 3 and level
  // 3 at 8, so a total of 7 shows 4 of 5. At level 5 the bar stays full at 100, whatever the
  // total.
  const std::vector<DisplayCase> cases = {
      {0, 0, 1, 0, "0/1"},       {1, 1, 2, 0, "0/2"},       {1, 2, 2, 1, "1/2"},
      {2, 3, 5, 0, "0/5"},       {2, 7, 5, 4, "4/5"},       {3, 8, 20, 0, "0/20"},
      {3, 27, 20, 19, "19/20"},  {4, 28, 100, 0, "0/100"},  {4, 127, 100, 99, "99/100"},
      {5, 128, 100, 100, "Max"}, {5, 130, 100, 100, "Max"},
  };
  for (const auto& c : cases) {
    const ItemCountDisplay display = ItemCountDisplay::Of(c.level, c.count);
    EXPECT_FLOAT_EQ(display.maxValue, c.maxValue) << c.level << "/" << c.count;
    EXPECT_FLOAT_EQ(display.value, c.value) << c.level << "/" << c.count;
    EXPECT_EQ(display.text, c.text) << c.level << "/" << c.count;
  }
}

TEST(ItemCountDisplayTest, ALevelOutsideTheRangeShowsAsLevelZero) {
  const ItemCountDisplay display = ItemCountDisplay::Of(9, 0);
  EXPECT_FLOAT_EQ(display.maxValue, 1);
  EXPECT_EQ(display.text, "0/1");
}

}  // namespace
