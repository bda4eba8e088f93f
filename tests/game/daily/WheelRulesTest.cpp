// Rules of the wheels outside the spin: the lucky wheel's reward cat level, the ad wheel's spin label
// and count badges.

#include <gtest/gtest.h>

#include <memory>

#include "content/localization/LocalizationSource.h"
#include "content/tables/LocalizationTable.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"
#include "game/daily/wheel/PopupDailyWheelRewardNew.h"

namespace {

TEST(LuckyWheelRewardCatTest, TheRewardCatIsFourBelowTheBestUnlessTheBoxLevelGivesMore) {
  struct Case {
    int best, boxLevel, expected;
  };
  const Case cases[] = {{10, 2, 6}, {10, 6, 7}, {3, 0, 1}, {5, 0, 1}, {12, 5, 8}, {9, 4, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(PopupDailyWheel::RewardCatLevel(c.best, c.boxLevel), c.expected) << c.best << " " << c.boxLevel;
}

class AdWheelLabelTest : public ::testing::Test {
 protected:
  AdWheelLabelTest() {
    LocalizationSource::SetTableProvider(LocalizationSource::TableProvider([this] { return table.get(); }));
  }
  ~AdWheelLabelTest() override { LocalizationSource::SetTableProvider({}); }

  std::unique_ptr<LocalizationTable> table = std::make_unique<LocalizationTable>(R"({
    "AdWheel_Spin": {"EN": "spin", "ZH_TW": "spin", "ZH_CH": "spin", "JA": "spin"},
    "AdWheel_SpinAgain": {"EN": "again", "ZH_TW": "again", "ZH_CH": "again", "JA": "again"},
    "AdWheel_Tomorrow": {"EN": "tomorrow", "ZH_TW": "tomorrow", "ZH_CH": "tomorrow", "JA": "tomorrow"},
    "AdWheel_Reset": {"EN": "reset", "ZH_TW": "reset", "ZH_CH": "reset", "JA": "reset"}})");
};

TEST_F(AdWheelLabelTest, TheLabelFollowsTodaysSpinsAndTheWonSectors) {
  EXPECT_EQ(PopupDailyWheelNew::SpinLabel(0, false), "spin");
  EXPECT_EQ(PopupDailyWheelNew::SpinLabel(3, false), "again");
  EXPECT_EQ(PopupDailyWheelNew::SpinLabel(6, true), "reset");
  EXPECT_EQ(PopupDailyWheelNew::SpinLabel(12, false), "tomorrow");
  // The twelfth spin ends the day even when it was the sixth won sector: no spin is left to reset for.
  EXPECT_EQ(PopupDailyWheelNew::SpinLabel(12, true), "tomorrow");
}

TEST(AdWheelBadgeTest, EachAmountHasItsBadge) {
  EXPECT_EQ(PopupDailyWheelRewardNew::BadgeOf(10), 1);
  EXPECT_EQ(PopupDailyWheelRewardNew::BadgeOf(20), 2);
  EXPECT_EQ(PopupDailyWheelRewardNew::BadgeOf(50), 3);
  EXPECT_EQ(PopupDailyWheelRewardNew::BadgeOf(30), -1);
}

}  // namespace
