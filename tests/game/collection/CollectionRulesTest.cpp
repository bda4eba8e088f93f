// Small rules of the collection screens: the cat-part bonus by rank and
// level, and the number a background choice stores.

#include <gtest/gtest.h>

#include "game/collection/DecorationBonus.h"
#include "game/collection/editor/PageBackGround.h"

namespace {

TEST(DecorationBonusTest, RankSetsThePercentPerLevel) {
  struct Case {
    int rank, level;
    float percent;
  };
  for (const Case c :
       {Case{0, 2, 1}, Case{0, 3, 1.5f}, Case{1, 4, 4}, Case{2, 3, 9}, Case{2, 0, 0}, Case{7, 5, 0}})
    EXPECT_FLOAT_EQ(DecorationBonus::Percent(c.rank, c.level), c.percent) << c.rank << " " << c.level;
  // A rank-2 part at level 3 and a rank-0 part at level 2 make the book's "+10%".
  EXPECT_EQ(DecorationBonus::Text(DecorationBonus::Percent(2, 3) + DecorationBonus::Percent(0, 2)), "10");
  EXPECT_EQ(DecorationBonus::Text(1.5f), "1.5");
}

TEST(PageBackGroundTest, TheStoredNumberIsTheNameLastDigit) {
  EXPECT_EQ(PageBackGround::StoredNumber("background_3"), 3);
  EXPECT_EQ(PageBackGround::StoredNumber("background_5"), 5);
  EXPECT_EQ(PageBackGround::StoredNumber("background_x"), 1);
  EXPECT_EQ(PageBackGround::StoredNumber(""), 1);
}

}  // namespace
