// The count popup: it shows the count it is given, and the close button and the back key close it.

#include <gtest/gtest.h>

#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/PopupDailyReward.h"
#include "game/progress/GamePlayerDataRules.h"
#include "support/GameFieldFixture.h"

namespace {

// Opens the main scene once per test and takes the count popup from the station, so it is built
// from its real template and not by hand. The content and the record's rules are put in place
// before the scene opens. Both tests then go through Show and read the open flag and the text.
class PopupDailyRewardTest : public gamefield_test::GameFieldTest {
 protected:
  PopupDailyRewardTest() {
    WriteContent();
    Record()->SetRules(std::make_shared<GamePlayerDataRules>());
    OpenMain();
    popup_ = UIStation::Canvas<PopupDailyReward>();
  }

  PopupDailyReward* popup_ = nullptr;
};

TEST_F(PopupDailyRewardTest, ShowsTheCountItIsGiven) {
  ASSERT_NE(popup_, nullptr) << "the template builds";
  // 0 is still shown, as "x0", and 1234567 appears without separators.
  for (const std::int64_t count : {0, 40, 1234567}) {
    popup_->Show(count);
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_EQ(popup_->TextRewardCount->text(), "x" + std::to_string(count));
    popup_->Hide();
  }
}

TEST_F(PopupDailyRewardTest, TheCloseButtonAndTheBackKeyCloseIt) {
  ASSERT_NE(popup_, nullptr);
  popup_->Show(40);
  popup_->ButtonX->onClick().Invoke();
  EXPECT_FALSE(popup_->IsOpen()) << "close button";
  popup_->Show(40);
  popup_->EscapeDo();
  EXPECT_FALSE(popup_->IsOpen()) << "back key";
}

}  // namespace
