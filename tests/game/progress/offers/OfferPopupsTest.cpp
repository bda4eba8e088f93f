// The boost and offer popups: the five-fold profit offer, the free-gem offer, the achievement reward,
// the starter pack (its offer test, its draw, its feed-advertisement pushes and the back key) and
// the refusals. Rewarded videos are answered by calling the reward, as the plug-in would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gacha/PopupGachaStart.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/progress/offers/PopupAdsFree5X.h"
#include "game/progress/offers/PopupAdsFreeGem.h"
#include "game/progress/offers/PopupGetFreeGem.h"
#include "game/progress/offers/PopupNoGem.h"
#include "game/progress/offers/PopupNoobPack.h"
#include "game/progress/offers/PopupSpeedUp.h"
#include "services/ads/AdManager.h"
#include "support/GameFieldFixture.h"

namespace {

using engine::DateTime;

// The pack is on offer while the state is below shown and the end time has not passed. A
// default-constructed end time means no timer was ever started, so it must not count as expired.
// The end itself is inclusive: equal to now still sells, one second earlier does not.
TEST(OfferRules, TheStarterPackIsOfferedUntilItIsShownOrItsTimeRunsOut) {
  const DateTime now = DateTime::FromParts(2026, 12, 23, 9, 0, 0);
  struct Case {
    const char* name;
    std::uint8_t state;
    DateTime end;
    bool can;
  };
  const std::vector<Case> cases = {
      {"never offered, never timed", 0, DateTime(), true},
      {"offer started, time left", 1, now.AddHours(3), true},
      {"offer shown, time left", 2, now.AddHours(3), false},
      {"taken", 3, now.AddHours(3), false},
      {"offer started, time over", 1, now.AddSeconds(-1), false},
      {"ends right now", 1, now, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PopupNoobPack::CanBuyNoobPack(c.state, now, c.end), c.can);
  }
}

TEST(OfferRules, TheFreeGemOfferIsFourFiveOrSixEachAThirdOfTheTime) {
  int counts[3] = {0, 0, 0};
  // The window 40 to 69 holds thirty draws, ten for each reward. Draws outside it still have to
  // give a reward, which the checks on 0 and 99 pin to the lowest and the highest.
  for (int draw = 40; draw < 70; ++draw) {
    const int reward = PopupAdsFreeGem::RewardFromDraw(draw);
    ASSERT_GE(reward, 4);
    ASSERT_LE(reward, 6);
    ++counts[reward - 4];
  }
  EXPECT_EQ(counts[0], 10);
  EXPECT_EQ(counts[1], 10);
  EXPECT_EQ(counts[2], 10);
  EXPECT_EQ(PopupAdsFreeGem::RewardFromDraw(0), 4);
  EXPECT_EQ(PopupAdsFreeGem::RewardFromDraw(99), 6);
}

TEST(OfferRules, TheFiveFoldOfferStartsANewBoostOrExtendsTheRunningOne) {
  const DateTime now = DateTime::FromParts(2026, 12, 23, 9, 0, 0);
  // An end that lies in the past is ignored, so the 120 seconds count from now and the 30 overdue
  // seconds are not subtracted.
  EXPECT_EQ(PopupAdsFree5X::NewEndTime(now.AddSeconds(-30), now, 120), now.AddSeconds(120));
  // A running boost keeps its remaining time: 50 seconds left plus 120 gives 170.
  EXPECT_EQ(PopupAdsFree5X::NewEndTime(now.AddSeconds(50), now, 120), now.AddSeconds(170));
}

// Fixture with the main scene open and an ad manager at hand. Content is written and the player
// data rules are set before the scene opens, so the scene starts with both in place.
class OfferPopupsTest : public gamefield_test::GameFieldTest {
 protected:
  OfferPopupsTest() {
    WriteContent();
    Record()->SetRules(std::make_shared<GamePlayerDataRules>());
    OpenMain();
    ads_ = AdManager::CreateInstance();
  }
  // The routes are static and outlive a test. The lambdas set below capture the fixture and a
  // local vector by reference, so they must be dropped before a later test could call them.
  ~OfferPopupsTest() override { OfferPopups::SetGachaRoutes({}); }

  // Fetches the popup without opening it. The check is an EXPECT because gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  template <class P>
  P* Popup() {
    P* popup = UIStation::Canvas<P>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }

  AdManager* ads_ = nullptr;
};

TEST_F(OfferPopupsTest, TheFiveFoldOfferStartsTheBoostForTheValueTablesSeconds) {
  auto* popup = Popup<PopupAdsFree5X>();
  // An end ten seconds ago means no boost is running, so the first reward must count from now and
  // not from this old end.
  Record()->SetProfit5XEndTime(Now().AddSeconds(-10));
  // The rest of the test relies on OnVideoClick granting the reward synchronously, so it stops
  // here if that cannot happen.
  ASSERT_TRUE(OfferPopups::IsDevelopmentEnvironment()) << "no plug-in in this test";
  popup->Show();
  popup->OnVideoClick();  // the development environment grants the video's reward at once
  EXPECT_TRUE(Game()->IsRunProfit5X());
  EXPECT_EQ(Record()->GetProfit5XEndTime(), Now().AddSeconds(120));
  EXPECT_FALSE(popup->IsOpen());

  popup->Show();
  // The reward is called directly this time. With 120 seconds still running, another 120 moves the
  // end to 240 seconds from now.
  popup->OnVideoReward();
  EXPECT_EQ(Record()->GetProfit5XEndTime(), Now().AddSeconds(240)) << "a second offer extends the boost";
}

TEST_F(OfferPopupsTest, TheFreeGemOfferGrantsExactlyTheGemsItShowed) {
  // A fixed seed makes the six rounds draw the same rewards on every run, so a failure can be
  // repeated.
  engine::Random::InitState(3);
  auto* popup = Popup<PopupAdsFreeGem>();
  for (int round = 0; round < 6; ++round) {
    popup->Show();
    ASSERT_TRUE(popup->RewardGem.has_value());
    const int shown = *popup->RewardGem;
    int visible = 0;
    // Image i stands for i + MIN_REWARD gems. The visible count is checked as well, because the
    // comparison inside the loop would pass unnoticed if no image were active.
    for (std::size_t i = 0; i < popup->ImageGems.size(); ++i)
      if (popup->ImageGems[i]->gameObject()->activeSelf()) {
        ++visible;
        EXPECT_EQ(static_cast<int>(i) + PopupAdsFreeGem::MIN_REWARD, shown);
      }
    EXPECT_EQ(visible, 1);
    // Read again in each round, since the gems granted by earlier rounds stay in the balance.
    const std::int64_t before = ValueSystem::Instance()->FreeGem();
    popup->OnVideoReward();
    EXPECT_EQ(ValueSystem::Instance()->FreeGem(), before + shown);
    EXPECT_FALSE(popup->IsOpen());
  }
}

TEST_F(OfferPopupsTest, TheAchievementRewardIsTakenOnceOrDoubledOnlyByTheVideosReward) {
  auto* popup = Popup<PopupGetFreeGem>();
  std::vector<int> runs;
  popup->Show();
  // The callback receives the multiplier, not the amount: 1 for a plain take, 2 after the video.
  // It is set again after each Show because taking, doubling or closing ends its use.
  popup->SetCallback(30, [&runs](int multiple) { runs.push_back(multiple); });
  EXPECT_EQ(popup->TextAmount->text(), "x30");
  popup->OnTakeClick();
  // A second tap must find no reward left, so the callback has run once and not twice.
  popup->OnTakeClick();
  EXPECT_EQ(runs, std::vector<int>{1});
  EXPECT_FALSE(popup->IsOpen());

  // Doubling: the popup closes at once; the development environment grants the video's reward at once.
  runs.clear();
  popup->Show();
  popup->SetCallback(30, [&runs](int multiple) { runs.push_back(multiple); });
  popup->OnVideoClick();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(runs, std::vector<int>{2});
  EXPECT_FALSE(popup->HasPendingReward()) << "a later opening cannot run the reward that left with the video";

  runs.clear();
  popup->Show();
  popup->SetCallback(30, [&runs](int multiple) { runs.push_back(multiple); });
  popup->OnCloseClick();
  EXPECT_TRUE(runs.empty()) << "closing runs nothing";
}

TEST_F(OfferPopupsTest, TheStarterPacksDrawMarksItTakenWithItsItemAndPopsEveryFeedPush) {
  std::vector<std::vector<std::string>> shown;
  // The second route supplies the id of the drawn item and the third receives the ids to show.
  // Replacing both fixes the result and lets the test record what reaches the draw screen.
  OfferPopups::SetGachaRoutes({{},
                               [] { return std::string("16020"); },
                               [this, &shown](const std::vector<std::string>& ids) {
                                 shown.push_back(ids);
                                 // The draw screen grants what it shows: in the same save as the pack.
                                 Record()->AddItemCount(ids.front(), 1);
                               }});
  Record()->SetBuyNoobPackState(PopupNoobPack::STATE_STARTED);
  Record()->SetNoobPackEndTime(Now().AddHours(24));
  // Depths are compared with this starting value, so pushes made before the pack opened do not
  // matter.
  const int deep = ads_->FeedStackDeep();
  auto* pack = Popup<PopupNoobPack>();
  pack->Show();
  pack->Show();  // the tutorial's queue and the button both open it: one push
  EXPECT_EQ(ads_->FeedStackDeep(), deep + 1);
  // Showing the pack already moves the state on from started, and that alone ends the offer,
  // although 24 hours are left on the timer.
  EXPECT_EQ(Record()->GetBuyNoobPackState(), PopupNoobPack::STATE_SHOWN);
  EXPECT_FALSE(PopupNoobPack::CanBuyNoobPack());

  // The reward only begins the draw. The pack is marked taken later, when the draw screen is
  // reached, so an interruption in between does not use up the pack without its item.
  pack->OnVideoReward();
  EXPECT_TRUE(pack->Drawing());
  pack->EscapeDo();
  EXPECT_TRUE(pack->IsOpen()) << "the back key waits for the draw";
  EXPECT_NE(Record()->GetBuyNoobPackState(), PopupNoobPack::STATE_TAKEN)
      << "not taken before its item is granted";
  test::RunFrames(engine, 45);  // the 0.8 s before the draw screen

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::vector<std::string>{"16020"});
  EXPECT_EQ(Record()->GetBuyNoobPackState(), PopupNoobPack::STATE_TAKEN);
  EXPECT_EQ(Record()->GetItemCount("16020"), 1);
  EXPECT_FALSE(pack->IsOpen());
  EXPECT_EQ(ads_->FeedStackDeep(), deep) << "every push has its pop";
  // Hiding a pack that is already closed must not pop again, or it would remove a push belonging
  // to another popup.
  pack->Hide();
  EXPECT_EQ(ads_->FeedStackDeep(), deep);
}

TEST_F(OfferPopupsTest, TheStarterPackDrawsOnTheEpicMachineAndTheGachasScreensGrantIt) {
  // The last draw is static, so it is cleared first; otherwise the size check below could pass on
  // a draw from an earlier test.
  PopupGachaStart::ResetForTests();
  Record()->SetBuyNoobPackState(PopupNoobPack::STATE_STARTED);
  auto* pack = Popup<PopupNoobPack>();
  pack->Show();
  pack->OnVideoClick();  // the development environment grants the video's reward at once
  ASSERT_TRUE(pack->Drawing());
  // Copied before the frames run, so the grant is checked against the item that was drawn even if
  // the popup changes its field afterwards.
  const std::string drawn = pack->EpicGacha;
  ASSERT_FALSE(drawn.empty());
  test::RunFrames(engine, 40);  // the 0.8 s before the draw screen
  ASSERT_EQ(PopupGachaStart::LastDraw().size(), 1u);
  EXPECT_EQ(Record()->GetBuyNoobPackState(), PopupNoobPack::STATE_TAKEN);
  EXPECT_GT(Record()->GetItemCount(drawn), 0);
}

TEST_F(OfferPopupsTest, ADrawThatGivesNothingKeepsTheStarterPackOnOffer) {
  // An empty id stands for a draw without a result. The pack must then stay open in the shown
  // state, not taken, and leave one warning in the log.
  OfferPopups::SetGachaRoutes({{}, [] { return std::string(); }, {}});
  Record()->SetBuyNoobPackState(PopupNoobPack::STATE_STARTED);
  auto* pack = Popup<PopupNoobPack>();
  pack->Show();
  pack->OnVideoReward();
  EXPECT_FALSE(pack->Drawing());
  EXPECT_TRUE(pack->IsOpen());
  EXPECT_EQ(Record()->GetBuyNoobPackState(), PopupNoobPack::STATE_SHOWN);
  EXPECT_EQ(CountLines(test::LogLevel::Warn, "the starter pack stays on offer"), 1);
}

TEST_F(OfferPopupsTest, TheBackKeyClosesTheStarterPackInsteadOfOfferingToQuit) {
  auto* pack = Popup<PopupNoobPack>();
  pack->Show();
  // The key goes through the game and not straight to the pack, so this also checks that the open
  // popup gets it before the quit question does.
  Game()->EscapeDo();
  EXPECT_FALSE(pack->IsOpen());
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
}

TEST_F(OfferPopupsTest, TheSpeedUpAnimationPlaysThroughAndHidesByItself) {
  auto* popup = Popup<PopupSpeedUp>();
  popup->Show();
  EXPECT_TRUE(popup->Playing());
  EXPECT_FLOAT_EQ(popup->RectTransformBackPanel->transform()->localScale().y, 0.0f);
  test::RunFrames(engine, 25);  // the band has opened and the label arrived
  EXPECT_FLOAT_EQ(popup->RectTransformBackPanel->transform()->localScale().y, 1.0f);
  EXPECT_EQ(popup->RectTransformLabel->anchoredPosition(), PopupSpeedUp::LABEL_STOP_POS);
  // The loop is bounded at 225 frames, so an animation that never ends fails the next check
  // instead of hanging the test.
  for (int i = 0; i < 45 * 5 && popup->IsOpen(); ++i) test::RunFrames(engine, 1);
  EXPECT_FALSE(popup->IsOpen());
  // Hiding puts the label back at its start, which the next opening needs to play from the
  // beginning.
  EXPECT_EQ(popup->RectTransformLabel->anchoredPosition(), PopupSpeedUp::LABEL_START_POS);
}

TEST_F(OfferPopupsTest, TheRefusalsCloseWithTheirButtonAndPopTheirPush) {
  const int deep = ads_->FeedStackDeep();
  auto* popup = Popup<PopupNoGem>();
  popup->Show();
  EXPECT_EQ(ads_->FeedStackDeep(), deep + 1);
  // Pressing the button rather than calling the handler also tests that the two are connected.
  popup->ButtonClose->Press();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(ads_->FeedStackDeep(), deep);
}

}  // namespace
