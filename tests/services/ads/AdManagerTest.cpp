// Banners, feed ads, the splash ad and interstitials through the scripted
// plug-in: the bus events each result raises, the feed stack of dialogs,
// the full-screen views that keep the banner away, the feed panel, and the
// ban report once every ad kind has failed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdFeedDrawControl.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Scripts a fake plug-in with Install, puts a code in force with EnableAds, then calls the manager
// or sends it ad results. A result is JSON with the ad type (26 interstitial, 27 splash, 28
// banner, 29 feed) and a code (1 loaded, 2 shown, 3 failed, 8 closed). It reaches the manager
// through the native bridge and the receiver, and scripted answers wait in a queue until Pump.
// Install must come first, as it creates the receiver and the manager, which then stay for the
// whole test while the call record starts afresh.
std::string Result(int type, int code) {
  return R"({"type":)" + std::to_string(type) + R"(,"code":)" + std::to_string(code) +
         R"(,"sdkCode":"e","sdkMsg":"m"})";
}

// Short names keep the expected event lists readable. The fixture records only the ids in its
// kAdEvents, so an event added here must be added there too, or it will not show up in events.
constexpr int Show = AdEvent::AD_Banner_Show;
constexpr int Hide = AdEvent::AD_Banner_Hide;
constexpr int DrawShow = AdEvent::AD_Draw_Show;
constexpr int DrawHide = AdEvent::AD_Draw_Hide;
constexpr int DrawRequest = AdEvent::AD_Draw_Request;
constexpr int SplashFinish = AdEvent::AD_SPlash_Finish;

class AdManagerTest : public AdsFixture {
 protected:
  // Sends one result as the plug-in would, through the receiver.
  void Send(int type, int code) {
    // The bridge finds its target by object name, so the receiver must already exist under that
    // name.
    engine::NativeBridge::DeliverCallback(std::string(AnySDKMono::ObjectName), "onAdResult",
                                          Result(type, code));
    Pump();
  }
  // A feed ad loaded and ready to show.
  void LoadFeed() {
    Send(29, 1);
    ASSERT_TRUE(manager->FeedIsReady());
  }
  // Marks a popup of that identity open.
  void OpenView(eUI ui) {
    auto* popup = engine::GameObject::Create("View")->AddComponent<GUIBase>();
    popup->Show();
    // The manager finds open views through this table, so a test that goes through several views
    // has to clear it between them.
    UIStation::collection[ui] = popup;
  }
};

TEST_F(AdManagerTest, BannerResultsRaiseTheirEventsAndKeepBannerShow) {
  struct Case {
    const char* name;
    int code;
    bool shownBefore;
    std::vector<int> events;
    bool shownAfter;
    int errorBits;
  };
  // Codes that change the banner start from the opposite state, so the change is visible. Codes
  // that must leave it alone have to give back the state they started with and raise nothing.
  const std::vector<Case> cases = {
      {"shown", 2, false, {Show}, true, 0},
      {"failed", 3, true, {Hide}, false, AdManager::ADErrorFlag_Banner},
      {"closed", 8, true, {Hide}, false, 0},
      {"loaded", 1, false, {}, false, 0},
      {"clicked", 4, true, {}, true, 0},
      {"skipped, not a banner result", 7, true, {}, true, 0},
  };
  Install("");
  EnableAds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager serves all cases, so its flag, error bits and the recorded events are set again
    // before each result.
    AdManager::bannerShow = c.shownBefore;
    manager->adErrorFlag = 0;
    events.clear();
    Send(28, c.code);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(AdManager::bannerShow, c.shownAfter);
    EXPECT_EQ(manager->adErrorFlag, c.errorBits);
  }
}

TEST_F(AdManagerTest, ShowAndHideBanner) {
  // The plug-in answers a banner request with "shown", but only once the queue is pumped. The Show
  // event therefore comes from that answer and not from the ShowBanner call.
  Install("on loadAndShowAd onAdResult " + Result(28, 2) + "\n");
  EnableAds();
  manager->HideBanner();
  EXPECT_TRUE(CallsTo("hideAd").empty()) << "no banner on screen, nothing to hide";
  manager->ShowBanner();
  ASSERT_EQ(CallsTo("loadAndShowAd").size(), 1u);
  // The three parts are the ad type, the strategy as JSON and a height of 0. The spot b1, the app
  // id and the supplier tag come from FullCode.
  EXPECT_EQ(
      CallsTo("loadAndShowAd")[0],
      R"(28|{"rules":[{"tag":"banner","sort":[1],"percent":100}],"suppliers":[{"tag":"csj","adspotId":"b1","appId":"app-1","index":1,"interval":0}],"rawPool":[],"curPool":[]}|0)");
  Pump();
  EXPECT_EQ(events, std::vector<int>{Show});
  EXPECT_TRUE(AdManager::bannerShow);
  events.clear();
  manager->HideBanner();
  EXPECT_EQ(CallsTo("hideAd"), std::vector<std::string>{"28"});
  // Hiding needs no answer from the plug-in: the event is there without a Pump.
  EXPECT_EQ(events, std::vector<int>{Hide});
  EXPECT_FALSE(AdManager::bannerShow);
}

TEST_F(AdManagerTest, TwoDialogsKeepTheBannerAwayUntilTheSecondCloses) {
  // Feed and banner requests are both answered with "shown", but hideAd has no answer. Any
  // DrawHide seen below thus comes from the manager itself.
  Install("on showAd onAdResult " + Result(29, 2) + "\non loadAndShowAd onAdResult " + Result(28, 2) + "\n");
  EnableAds();
  LoadFeed();
  manager->PushFeedStack();
  Pump();
  EXPECT_EQ(CallsTo("showAd"), std::vector<std::string>{"29"});
  EXPECT_TRUE(manager->FeadIsShow());
  manager->PushFeedStack();
  Pump();
  EXPECT_EQ(CallsTo("showAd").size(), 1u) << "the feed ad is already on screen";
  EXPECT_EQ(manager->FeedStackDeep(), 2);
  events.clear();

  // Depth goes from 2 to 1. One dialog is still open, so the feed ad stays and no banner is asked
  // for.
  manager->PopFeedStack();
  Pump();
  EXPECT_TRUE(CallsTo("hideAd").empty());
  EXPECT_TRUE(CallsTo("loadAndShowAd").empty());
  EXPECT_TRUE(events.empty());

  // Depth reaches 0: the feed ad is hidden, a new one is requested and the banner comes back.
  manager->PopFeedStack();
  Pump();
  EXPECT_EQ(CallsTo("hideAd"), std::vector<std::string>{"29"});
  // Show is last because it waits for the plug-in's answer to the banner request.
  EXPECT_EQ(events, (std::vector<int>{DrawHide, DrawRequest, Show}));
  EXPECT_FALSE(manager->FeadIsShow());
  // Showing a feed ad uses it up, so another has to load before the next dialog can have one.
  EXPECT_FALSE(manager->FeedIsReady());
  EXPECT_TRUE(AdManager::bannerShow);
  EXPECT_EQ(manager->FeedStackDeep(), 0);
}

TEST_F(AdManagerTest, AClosingDialogOverAFullScreenViewBringsNoBanner) {
  const eUI views[] = {eUI::Album,
                       eUI::PlatformEditor,
                       eUI::PopupDecorationShare,
                       eUI::PopupPowerUpInfo,
                       eUI::DailyWheel,
                       eUI::DailyWheelNew,
                       eUI::GachaFinal};
  for (eUI view : views) {
    SCOPED_TRACE(std::string(ToName(view)));
    // Installing again for each view empties the call record, so the exact hideAd and
    // loadAndShowAd checks below see this view alone.
    Install("on showAd onAdResult " + Result(29, 2) + "\n");
    EnableAds();
    UIStation::collection.clear();
    OpenView(view);
    LoadFeed();
    manager->PushFeedStack();
    Pump();
    ASSERT_TRUE(manager->FeadIsShow());
    manager->PopFeedStack();
    EXPECT_EQ(CallsTo("hideAd"), std::vector<std::string>{"29"});
    EXPECT_TRUE(CallsTo("loadAndShowAd").empty());
  }
  // A popup that is not full-screen does not hold the banner back.
  Install("");
  UIStation::collection.clear();
  OpenView(eUI::Shop);
  // The stack is already back at 0 after the loop. A pop on an empty stack still asks for the
  // banner, so the open view is what decides here.
  manager->PopFeedStack();
  EXPECT_EQ(CallsTo("loadAndShowAd").size(), 1u);
}

TEST_F(AdManagerTest, FeedResults) {
  struct Case {
    const char* name;
    int code;
    std::vector<int> events;
    bool loaded;
    bool shown;
    int errorBits;
  };
  const std::vector<Case> cases = {
      {"loaded", 1, {}, true, false, 0},
      {"shown", 2, {DrawShow}, false, true, 0},
      {"failed", 3, {}, false, false, AdManager::ADErrorFlag_Feed},
      {"closed", 8, {DrawHide}, false, false, 0},
  };
  Install("");
  EnableAds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags start false, so a case that expects true proves that its own result set the flag.
    AdManager::feedLoaded = AdManager::feedShow = false;
    manager->adErrorFlag = 0;
    // Set by hand so that the check at the end of the loop can see the result clear it.
    manager->flagFeedLoading = true;
    events.clear();
    Send(29, c.code);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(AdManager::feedLoaded, c.loaded);
    EXPECT_EQ(AdManager::feedShow, c.shown);
    EXPECT_EQ(manager->adErrorFlag, c.errorBits);
    EXPECT_FALSE(manager->flagFeedLoading) << "every feed result ends the load in flight";
  }
}

TEST_F(AdManagerTest, SplashEndsInTheSameStepsWhetherClosedOrFailed) {
  struct Case {
    const char* name;
    int code;
    int errorBits;
  };
  for (const Case& c : {Case{"closed", 8, 0}, Case{"failed", 3, AdManager::ADErrorFlag_Splash}}) {
    SCOPED_TRACE(c.name);
    // Splash and banner both go through loadAndShowAd. The answer is tied to the first call, so
    // the banner request that follows does not receive a splash result.
    Install("call loadAndShowAd 1 onAdResult " + Result(27, c.code) + "\n");
    EnableAds();
    manager->adErrorFlag = 0;
    events.clear();
    ASSERT_TRUE(manager->ShowSplash());
    EXPECT_EQ(CallsTo("loadAndShowAd")[0].substr(0, 3), "27|");
    Pump();
    // The next feed ad is requested before the splash is reported finished, and a failed splash
    // must raise the same events as a closed one, so that start-up can go on.
    EXPECT_EQ(events, (std::vector<int>{DrawRequest, SplashFinish}));
    EXPECT_EQ(manager->adErrorFlag, c.errorBits);
    // The splash's end pops the feed stack, which brings the first banner.
    ASSERT_EQ(Fake().CountOf("loadAndShowAd"), 2u);
    EXPECT_EQ(CallsTo("loadAndShowAd")[1].substr(0, 3), "28|");
  }
  // Dropping the strategy manager leaves no code in force for the last check.
  StrategyManager::Instance()->Dispose();
  EXPECT_FALSE(manager->ShowSplash()) << "no strategy in force, no splash";
}

TEST_F(AdManagerTest, ASplashShownHidesTheBanner) {
  Install("");
  EnableAds();
  // Set directly, since hiding does nothing while no banner is marked as shown.
  AdManager::bannerShow = true;
  Send(27, 2);
  EXPECT_EQ(CallsTo("hideAd"), std::vector<std::string>{"28"});
  EXPECT_EQ(CallsTo("adShow"), std::vector<std::string>{"开屏广告|通用|道具"});
  EXPECT_FALSE(AdManager::bannerShow);
}

TEST_F(AdManagerTest, AnInterstitialIsAskedForAgainShortlyAfterItCloses) {
  // One showAd call queues two results, shown and then closed, and a single Pump delivers both.
  Install("on showAd onAdResult " + Result(26, 2) + "\non showAd onAdResult " + Result(26, 8) + "\n");
  EnableAds();
  manager->requestInter();
  manager->requestInter();
  EXPECT_EQ(Fake().CountOf("loadAd"), 1u) << "one request in flight at a time";
  ASSERT_TRUE(manager->showInterstitial());
  Pump();
  EXPECT_FALSE(manager->flagInterNetworkLoad);
  EXPECT_EQ(Fake().CountOf("loadAd"), 1u) << "not at once";
  // Runs frames until the delayed second request appears, giving up after 45. The engine's clock
  // is virtual, so this does not wait in real time.
  for (int frame = 0; frame < 45 && Fake().CountOf("loadAd") < 2; ++frame) engine.RunFrame();
  EXPECT_EQ(Fake().CountOf("loadAd"), 2u);
  EXPECT_EQ(manager->adErrorFlag, 0);
  Send(26, 3);
  // A failure also ends the request in flight, so a later one is not blocked.
  EXPECT_FALSE(manager->flagInterNetworkLoad);
  EXPECT_EQ(manager->adErrorFlag, 0) << "interstitial errors set no bit";
}

TEST_F(AdManagerTest, EveryKindFailingReportsAHeldAccount) {
  struct Case {
    const char* name;
    bool heldAccount;
    bool banned;
  };
  for (const Case& c : {Case{"with a bound account", true, true}, Case{"without one", false, false}}) {
    SCOPED_TRACE(c.name);
    Install("");
    // Install keeps the strategy manager, so the ban from the first case would carry over to the
    // second. It must be dropped before EnableAds puts the code in force again.
    StrategyManager::Instance()->Dispose();
    EnableAds();
    manager->adErrorFlag = 0;
    OperationsBackend::gameUpdateAccountData.reset();
    if (c.heldAccount) {
      Orvane::Framework::Update::UpdateBindAccountData held;
      held.account = Orvane::Framework::Update::Account{};
      held.account->account = "player";
      // State 1 is the starting point; the ban is expected to turn it into 2.
      held.account->state = 1;
      OperationsBackend::gameUpdateAccountData = held;
    }
    Send(27, 3);
    Send(28, 3);
    Send(29, 3);
    EXPECT_FALSE(Strategy().IsBan()) << "three kinds failing is not yet a ban";
    // The fourth failure completes ADErrorFlag_All. The bits fill up in both cases, but only a
    // bound account turns them into a ban, which also switches ads off.
    Send(25, 3);
    EXPECT_EQ(manager->adErrorFlag, AdManager::ADErrorFlag_All);
    EXPECT_EQ(Strategy().IsBan(), c.banned);
    EXPECT_EQ(Strategy().AdEnable(), !c.banned);
    if (c.heldAccount) {
      EXPECT_EQ(OperationsBackend::gameUpdateAccountData->account->state, 2);
    }
  }
}

TEST_F(AdManagerTest, TheFeedPanelAsksForAnAdOfItsHeightAndFollowsTheFeedAd) {
  Install("on loadAd onAdResult " + Result(29, 1) + "\n");
  EnableAds();
  auto* root = engine::GameObject::Create("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  // The panel is 150 units high, and a scale factor of 2 makes that 300 in the plug-in's pixels,
  // the height expected in the request.
  canvas->SetScaleFactor(2);
  root->AddComponent<engine::RectTransform>();
  auto* panelObject = engine::GameObject::Create("FeedPanel");
  auto* panel = panelObject->AddComponent<engine::RectTransform>();
  panel->transform()->SetParent(root->transform(), false);
  panel->SetSizeDelta({600, 150});
  // Added after the panel, which puts the panel at index 0 of 2. It has to move to index 1 when
  // the ad is shown, so that it is drawn on top.
  auto* sibling = engine::GameObject::Create("Other");
  sibling->transform()->SetParent(root->transform(), false);
  panelObject->SetActive(false);
  // The control sits on the root, not on the panel, so it stays active while the panel is switched
  // off.
  auto* control = root->AddComponent<AdFeedDrawControl>();
  control->drawPanel = panel;
  control->canvas = canvas;

  UIEventManager::Instance()->RaiseUIEvent(AdEvent::AD_Draw_Request);
  UIEventManager::Instance()->RaiseUIEvent(AdEvent::AD_Draw_Request);
  // The answer to the first request is still queued at this point, so the load counts as in flight
  // and the second request is dropped.
  ASSERT_EQ(CallsTo("loadAd").size(), 1u) << "one load in flight at a time";
  EXPECT_EQ(CallsTo("loadAd")[0].substr(0, 3), "29|");
  // The height is the last field of the recorded call, hence the search from the end.
  EXPECT_EQ(CallsTo("loadAd")[0].substr(CallsTo("loadAd")[0].rfind('|')), "|300");
  EXPECT_TRUE(Logged("native height 300"));
  Pump();
  EXPECT_TRUE(manager->FeedIsReady());

  // Marked as shown so that the feed ad's arrival can be seen to take the banner away.
  AdManager::bannerShow = true;
  Send(29, 2);
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), root->transform()->childCount() - 1);
  EXPECT_FALSE(AdManager::bannerShow);
  Send(29, 8);
  EXPECT_FALSE(panelObject->activeSelf());

  // The earlier feed results have ended the load in flight, so it is the disabled control, not the
  // limit of one load, that holds this request back.
  control->SetEnabled(false);
  UIEventManager::Instance()->RaiseUIEvent(AdEvent::AD_Draw_Request);
  EXPECT_EQ(CallsTo("loadAd").size(), 1u) << "a disabled panel asks for nothing";
}

}  // namespace
}  // namespace ads_test
