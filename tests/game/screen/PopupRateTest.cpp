// The rating popup: the stars pop in to their sizes, the rate button opens
// the game's market page and closes the popup, and closing marks the rating
// tip as shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GamePopups.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "game/screen/PopupRate.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

class PopupRateTest : public progresstest::ProgressTest {
 protected:
  PopupRateTest() {
    RegisterGamePopups();
    FilePopupTemplate("PopupRate");
    engine::UrlOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    popup = UIStation::Canvas<PopupRate>();
    EXPECT_NE(popup, nullptr);
  }
  ~PopupRateTest() override { engine::UrlOpener::SetHandler({}); }

  std::vector<std::string> opened;
  PopupRate* popup = nullptr;
};

TEST_F(PopupRateTest, TheStarsPopInOneAfterAnotherToTheirSizes) {
  ASSERT_NE(popup, nullptr);
  popup->Show();
  ASSERT_EQ(popup->RectTransformsStar.size(), 5u);
  for (const auto& star : popup->RectTransformsStar) EXPECT_FLOAT_EQ(star->transform()->localScale().x, 0);
  // 0.3 s, then a star every 0.15 s, each growing for 0.1 s: all five stand after about 1.1 s.
  RunFrames(60);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(popup->RectTransformsStar[i]->transform()->localScale().x, PopupRate::STAR_SCALES[i], 1e-3)
        << i;
}

TEST_F(PopupRateTest, RatingOpensTheMarketPageClosesThePopupAndMarksTheTip) {
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopupRate::MarketAddress(), "market://details?id=com.orvane.catmerge");
  popup->Show();
  popup->OnRate();
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.orvane.catmerge"}));
  EXPECT_TRUE(popup->IsOpen());
  RunFrames(20);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::RatePop));
}

}  // namespace
