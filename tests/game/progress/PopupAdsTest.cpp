// The popup kit drives each popup's advertisements from its row: a dialog
// pushes the feed-ad stack when it opens and pops it when it closes, once per
// opening however often it is shown; the offline and power-up info popups
// clear the popup advertisement instead of pushing, and pop on closing; the
// wheels' prize popups only pop (the wheel pushed when its spin started).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "game/daily/PopupDaily.h"
#include "game/daily/wheel/PopupDailyWheelReward.h"
#include "game/daily/wheel/PopupDailyWheelRewardNew.h"
#include "game/progress/PopupAchievement.h"
#include "game/progress/popups/PopupLevelUp.h"
#include "game/progress/popups/PopupOffline.h"
#include "game/progress/popups/PopupPowerUpInfo.h"
#include "game/screen/PopupOption.h"
#include "services/ads/AdManager.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

class PopupAdsTest : public progresstest::ProgressTest {
 protected:
  PopupAdsTest() {
    for (const char* name :
         {"PopupLevelUp", "PopupOffline", "PopupPowerUpInfo", "PopupOption", "PopupAchievement", "PopupDaily",
          "PopupDailyWheelReward", "PopupDailyWheelRewardNew"})
      FilePopupTemplate(name);
    ads_ = AdManager::CreateInstance();
  }
  ~PopupAdsTest() override { engine::GameObject::Destroy(ads_->gameObject()); }

  AdManager* ads_ = nullptr;
};

TEST_F(PopupAdsTest, EachPopupDoesItsRowsAdvertisementsOncePerOpening) {
  struct Case {
    std::string name;
    std::function<GUIBase*()> show;
    int deepWhileOpen;  // the feed stack's depth while open, starting from 1
  };
  const std::vector<Case> cases = {
      {"the level-up popup pushes and pops",
       [] {
         PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
         popup->Show(3);
         popup->Show(3);  // shown again while open: no second push
         return popup;
       },
       2},
      {"the offline popup clears the popup advertisement and pops",
       [] {
         PopupOffline* popup = UIStation::Canvas<PopupOffline>();
         popup->Show(100, 60);
         return popup;
       },
       1},
      {"the power-up info popup clears the popup advertisement and pops",
       [] {
         PopupPowerUpInfo* popup = UIStation::Canvas<PopupPowerUpInfo>();
         popup->Show("19011");
         return popup;
       },
       1},
      {"the options popup pushes and pops once",
       [] {
         PopupOption* popup = UIStation::Canvas<PopupOption>();
         popup->Show();
         return popup;
       },
       2},
      {"the achievements popup pushes and pops once",
       [] {
         PopupAchievement* popup = UIStation::Canvas<PopupAchievement>();
         popup->Show();
         return popup;
       },
       2},
      {"the daily calendar pushes and pops once",
       [] {
         PopupDaily* popup = UIStation::Canvas<PopupDaily>();
         popup->Show();
         return popup;
       },
       2},
      {"the lucky wheel's prize pops once",
       [] {
         PopupDailyWheelReward* popup = UIStation::Canvas<PopupDailyWheelReward>();
         popup->Show(0, "");
         return popup;
       },
       1},
      {"the ad wheel's prize pops once",
       [] {
         PopupDailyWheelRewardNew* popup = UIStation::Canvas<PopupDailyWheelRewardNew>();
         popup->Show(0);
         return popup;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_->PushFeedStack();  // a dialog underneath, so a pop shows
    ASSERT_EQ(ads_->FeedStackDeep(), 1);
    GUIBase* popup = c.show();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(ads_->FeedStackDeep(), c.deepWhileOpen);
    popup->Hide();
    popup->Hide();  // hidden again while closed: no second pop
    EXPECT_EQ(ads_->FeedStackDeep(), c.deepWhileOpen - 1) << "one pop for the closing";
    RunFrames(2);
    while (ads_->FeedStackDeep() > 0) ads_->PopFeedStack();
  }
}

}  // namespace
