// The rewarded-video contract end to end through the scripted plug-in: the
// grant runs only on the reward report, game time stands still from the show
// to the close and comes back after, refused requests send nothing and grant
// nothing, errors show their tip and start the 20001 cool-down, and short
// videos start the Limit cool-down in the offline edition.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/localization/LocalizationSource.h"
#include "content/tables/LocalizationTable.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/VirtualClock.h"
#include "framework/event/NormalEvent.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Orvane::Framework::Event::NormalEvent;

// Builds the JSON text of one ad result. The values are pasted in unescaped, so a code or message
// with a quote or backslash would break the JSON. Result(25, 3, "5004", "no fill") gives type 25,
// code 3 and both texts as strings.
std::string Result(int type, int code, const std::string& sdkCode = "0", const std::string& sdkMsg = "") {
  return R"({"type":)" + std::to_string(type) + R"(,"code":)" + std::to_string(code) + R"(,"sdkCode":")" +
         sdkCode + R"(","sdkMsg":")" + sdkMsg + R"("})";
}

// Every listed answer follows each call of the method.
std::string On(const std::string& method, const std::vector<std::string>& answers) {
  // One script line per answer, in list order, which is also the order of delivery. An empty list
  // gives an empty script, so the call is recorded but nothing answers it.
  std::string script;
  for (const auto& answer : answers) script += "on " + method + " onAdResult " + answer + "\n";
  return script;
}

// Counts grants and samples the time scale at two moments: inside the reward callback and after
// each ad result event. The callbacks capture this, so the counters are cleared between cases
// while the listener stays registered.
class RewardVideoTest : public AdsFixture {
 protected:
  // Asks for a video whose reward counts grants and notes the time scale at each grant.
  void AskForVideo() {
    AdsSystem::Instance()->ShowRewardVideo(engine::Delegate<void()>([this] {
      ++grants;
      scaleAtGrant.push_back(engine::Time::timeScale());
    }));
  }
  // Notes the time scale after the manager handled each ad result.
  void WatchTimeScale() {
    // The manager has to exist before this runs, so tests call Install first; registered earlier,
    // the sample could be taken before the manager has changed the time scale.
    UIEventManager::Instance()->AddEventListener(NormalEvent::SDK_AD_RESULT,
                                                 UIEventManager::Listener([this](std::any) {
                                                   scaleAfterResult.push_back(engine::Time::timeScale());
                                                 }));
    watching = true;
  }

  // Install keeps the event manager, so a listener added in one case is still there in the next.
  // This flag stops a second registration, which would record every result twice.
  bool watching = false;
  int grants = 0;
  std::vector<float> scaleAtGrant;
  std::vector<float> scaleAfterResult;
};

// Plays a list of scripted answers per case and compares grants, time scale, remaining allowance,
// the open-request flag, tips and analytics calls. In these cases code 2 is the show, 9 the
// reward, 8 the close and 3 a failure, all for type 25.
TEST_F(RewardVideoTest, EachResultPathGrantsPausesAndRestoresAsReported) {
  // scaleAfterResult holds one entry per delivered result, whether or not the manager acts on it.
  // The unreadable answer and the banner reward each still leave one entry of 0.5.
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    int grants;
    std::vector<float> scaleAfterResult;
    int leftAfter;
    bool stillRequested;
    std::vector<Tip> tips;
    std::vector<std::string> analytics;
  };
  // CallsTo joins the arguments of a call with bars, so this is the argument text the show, click
  // and end calls have in common; the end call adds a further "success".
  const std::string showLine = "激励视频|通用|道具";
  // The allowance drops per reward, not per show: from 3, one reward leaves 2, two rewards leave
  // 1, and a video closed without a reward leaves 3. A close or a failure ends the request;
  // loading, caching and clicking leave it open.
  const std::vector<Case> cases = {
      {"shown, rewarded, closed",
       {Result(25, 2), Result(25, 9), Result(25, 8)},
       1,
       {0, 0, 0.5f},
       2,
       false,
       {},
       {"adShow|" + showLine, "adShowEnd|" + showLine + "|success"}},
      {"shown and closed without the reward",
       {Result(25, 2), Result(25, 8)},
       0,
       {0, 0.5f},
       3,
       false,
       {},
       {"adShow|" + showLine, "adShowEnd|" + showLine + "|success"}},
      {"loaded, cached and clicked, not yet closed",
       {Result(25, 1), Result(25, 5), Result(25, 4)},
       0,
       {0.5f, 0.5f, 0.5f},
       3,
       true,
       {},
       {"adButtonClick|" + showLine}},
      {"failed to load",
       {Result(25, 3, "5004", "no fill")},
       0,
       {0.5f},
       3,
       false,
       {{"激励广告加载失败5004", false}},
       {}},
      {"failed after it was shown",
       {Result(25, 2), Result(25, 3, "5005", "")},
       0,
       {0, 0.5f},
       3,
       false,
       {{"激励广告加载失败5005", false}},
       {"adShow|" + showLine}},
      {"rewarded twice",
       {Result(25, 2), Result(25, 9), Result(25, 9), Result(25, 8)},
       2,
       {0, 0, 0, 0.5f},
       1,
       false,
       {},
       {"adShow|" + showLine, "adShowEnd|" + showLine + "|success"}},
      {"an unreadable answer", {R"({"type":25,"code":9)"}, 0, {0.5f}, 3, true, {}, {}},
      {"a reward code for a banner", {Result(28, 9)}, 0, {0.5f}, 3, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(On("loadAndShowAd", c.answers));
    if (!watching) WatchTimeScale();
    EnableAds();
    // The strategy object outlives the case, so the allowance is put back to 3 by hand; leftAfter
    // is counted from that number.
    Strategy().m_nLeftRVTimes = 3;
    // Some cases end with the request still open. Without clearing the flag, the next case's
    // request would be refused and send nothing.
    manager->flagRVNetworkLoad = false;
    grants = 0;
    scaleAtGrant.clear();
    scaleAfterResult.clear();
    tips.clear();
    // A scale other than 1 shows that the close brings back the earlier value: 0.5 goes to 0 at
    // the show and returns to 0.5, where a plain reset would give 1.
    engine::Time::SetTimeScale(0.5f);

    AskForVideo();
    // The answers are queued by the call and reach the receiver only in Pump, so a grant counted
    // here would have come from the request itself.
    EXPECT_EQ(grants, 0) << "nothing is granted inside the request";
    Pump();

    EXPECT_EQ(grants, c.grants);
    // One zero per expected grant: the reward has to run while the game is still paused, before
    // the close restores the scale.
    EXPECT_EQ(scaleAtGrant, std::vector<float>(static_cast<std::size_t>(c.grants), 0.0f));
    EXPECT_EQ(scaleAfterResult, c.scaleAfterResult);
    EXPECT_EQ(Strategy().m_nLeftRVTimes, c.leftAfter);
    EXPECT_EQ(manager->flagRVNetworkLoad, c.stillRequested);
    EXPECT_EQ(tips, c.tips);
    std::vector<std::string> analytics;
    for (const char* method : {"adShow", "adButtonClick", "adShowEnd"})
      for (const auto& call : CallsTo(method)) analytics.push_back(std::string(method) + "|" + call);
    // The calls were gathered method by method, not in the order they were made, so both lists are
    // sorted. The comparison covers content and count, not sequence.
    std::sort(analytics.begin(), analytics.end());
    std::vector<std::string> expected = c.analytics;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(analytics, expected);
  }
}

// The desktop without a plug-in is the development environment: the reward runs at once, so every
// video button works for a desktop player; with the scripted plug-in the video path runs.
TEST_F(RewardVideoTest, TheDesktopWithoutAPlugInGrantsAtOnceAndAPlugInWaitsForTheReward) {
  Install(On("loadAndShowAd", {}));
  EnableAds();
  AskForVideo();
  EXPECT_EQ(grants, 0) << "with a plug-in the grant waits for its reward report";
  EXPECT_FALSE(CallsTo("loadAndShowAd").empty());

  // The first request was never answered and is still open. The grant below shows that the path
  // without a plug-in is not held back by it.
  SDKDirector::UninstallFakePlugin();
  ASSERT_TRUE(AdsSystem::IsDevelopmentEnvironment());
  AskForVideo();
  EXPECT_EQ(grants, 1) << "no plug-in: granted at once";
  EXPECT_EQ(engine::Time::timeScale(), 1) << "no video, no pause";
}

TEST_F(RewardVideoTest, TheRequestCarriesOneSpotOfTheRotation) {
  Install("");
  EnableAds();
  AskForVideo();
  const auto calls = Fake().CallsTo("loadAndShowAd");
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].args.size(), 3u);
  EXPECT_EQ(calls[0].args[0].As<int>(), 25);
  EXPECT_EQ(calls[0].args[2].As<int>(), 0);
  const std::string json = calls[0].args[1].As<std::string>().value_or("");
  // A search limited to position 0 is a "starts with" test. The text stops after the "r" of the
  // spot id, so any of r1 to r4 passes and the test does not depend on where the rotation stands.
  EXPECT_EQ(
      json.rfind(
          R"({"rules":[{"tag":"reward","sort":[0],"percent":100}],"suppliers":[{"tag":"csj","adspotId":"r)",
          0),
      0u)
      << json;
  EXPECT_TRUE(Logged("showRewarded real"));
}

TEST_F(RewardVideoTest, RefusedRequestsSendNothingAndGrantNothing) {
  // refuse puts one obstacle in the way of an otherwise valid request. Only the ban and the two
  // cool-downs tell the player something; the other refusals are silent.
  struct Case {
    const char* name;
    std::function<void()> refuse;
    std::vector<Tip> tips;
  };
  const std::vector<Case> cases = {
      {"banned account", [] { Strategy().SetBan(true); }, {{"账号异常中，需要进行养号...", false}}},
      {"cooling after a short video", [] { Strategy().SetCool(30, 1); }, {{"广告冷却中: 30s", true}}},
      {"cooling after error 20001", [] { Strategy().SetCool(30, 2); }, {{"广告(20001)冷却中: 30s", true}}},
      {"ads switched off", [] { Strategy().SetAdEnable(false); }, {}},
      {"allowance used up", [] { Strategy().m_nLeftRVTimes = 0; }, {}},
      {"no rewarded-video spots",
       [] {
         InviationCode code = FullCode();
         code.invitationCode = "NO-RV";
         code.rewardVideoSlots = "";
         UseCode(code);
       },
       {}},
      {"a video already asked for", [this] { manager->flagRVNetworkLoad = true; }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Were a request to slip through, the plug-in would pay at once.
    Install(On("loadAndShowAd", {Result(25, 2), Result(25, 9), Result(25, 8)}));
    // The stored cool-down is deleted before the strategy manager is disposed, so that the new
    // instance cannot load the one left by the previous case.
    Orvane::Framework::Device::PrefsDataManager::DeleteData(
        Orvane::Framework::Device::PrefsDefine::AppAdCoolTime);
    StrategyManager::Instance()->Dispose();
    EnableAds();
    manager->flagRVNetworkLoad = false;
    tips.clear();
    grants = 0;
    // Has to follow EnableAds, which switches ads on, draws the allowance and puts the full code
    // in force, and would undo several of these obstacles.
    c.refuse();
    AskForVideo();
    Pump();
    EXPECT_TRUE(Fake().CallsTo("loadAndShowAd").empty());
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(tips, c.tips);
  }
}

// The player reads the messages in the language of the game; the log keeps the operational texts.
TEST_F(RewardVideoTest, ThePlayersMessagesComeFromTheLocalizationTable) {
  // The cool-down texts take the seconds in place of {0}, while the failure text is a prefix: "No
  // video: " followed by 5004 gives "No video: 5004".
  LocalizationTable texts(R"({
    "Ads_Ban": {"EN": "Not now", "JA": "今は無理"},
    "Ads_CoolLimit": {"EN": "Next video in {0}s", "JA": "次まで{0}秒"},
    "Ads_CoolAd": {"EN": "No video, {0}s", "JA": "動画なし{0}秒"},
    "Ads_RewardFail": {"EN": "No video: ", "JA": "失敗: "}})");
  // The provider hands out a pointer to the local table, so it must be removed before the table
  // goes out of scope. The last line of the test does this; an early return in between would leave
  // a dangling pointer.
  LocalizationSource::SetTableProvider(LocalizationSource::TableProvider([&texts] { return &texts; }));
  struct Case {
    const char* name;
    eLanguage language;
    std::function<void()> refuse;
    std::string script;
    Tip tip;
  };
  const std::vector<Case> cases = {
      {"banned, English", eLanguage::EN, [] { Strategy().SetBan(true); }, "", {"Not now", false}},
      {"cooling, Japanese", eLanguage::JA, [] { Strategy().SetCool(30, 1); }, "", {"次まで30秒", true}},
      {"cooling after 20001, English",
       eLanguage::EN,
       [] { Strategy().SetCool(30, 2); },
       "",
       {"No video, 30s", true}},
      {"a failed video, English", eLanguage::EN, [] {}, "5004", {"No video: 5004", false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The provider returns this same table each time, so changing its language here is enough to
    // switch the messages for the case.
    texts.language = c.language;
    Install(c.script.empty() ? std::string() : On("loadAndShowAd", {Result(25, 3, c.script, "msg")}));
    Orvane::Framework::Device::PrefsDataManager::DeleteData(
        Orvane::Framework::Device::PrefsDefine::AppAdCoolTime);
    StrategyManager::Instance()->Dispose();
    EnableAds();
    manager->flagRVNetworkLoad = false;
    tips.clear();
    c.refuse();
    AskForVideo();
    Pump();
    EXPECT_EQ(tips, (std::vector<Tip>{c.tip}));
  }
  EXPECT_TRUE(Logged("激励广告加载失败: 5004 - msg")) << "the log line stays as it was";
  LocalizationSource::SetTableProvider({});
}

TEST_F(RewardVideoTest, ErrorCodesShowTheirTipAndStartTheSupplierCoolDown) {
  struct Case {
    const char* name;
    std::string sdkCode;
    bool offline;
    std::string tip;
    bool cooling;
    int coolSeconds;
  };
  // Each "99_" is removed before the code is shown or compared, so "99_99_20001" becomes 20001.
  // Only that code starts a cool-down: 600 seconds in the offline edition, 60 otherwise. An empty
  // code leaves the tip without a suffix.
  const std::vector<Case> cases = {
      {"20001 behind the prefix, offline edition", "99_20001", true, "激励广告加载失败20001", true, 600},
      {"20001 behind the prefix", "99_20001", false, "激励广告加载失败20001", true, 60},
      {"every prefix removed", "99_99_20001", false, "激励广告加载失败20001", true, 60},
      {"another supplier error", "5004", true, "激励广告加载失败5004", false, 0},
      {"an empty code", "", false, "激励广告加载失败", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(On("loadAndShowAd", {Result(25, 3, c.sdkCode, "msg")}));
    Orvane::Framework::Device::PrefsDataManager::DeleteData(
        Orvane::Framework::Device::PrefsDefine::AppAdCoolTime);
    StrategyManager::Instance()->Dispose();
    // Set in every case, also to off, because the define keeps its value from the case before.
    SetOfflineVersion(c.offline);
    EnableAds();
    manager->flagRVNetworkLoad = false;
    tips.clear();
    AskForVideo();
    Pump();
    // The tip of the failure itself is a plain one even when it starts a cool-down; the cooling
    // mark belongs to requests refused later.
    EXPECT_EQ(tips, (std::vector<Tip>{{c.tip, false}}));
    EXPECT_EQ(manager->ADErrorTip, c.tip);
    EXPECT_EQ(Strategy().IsAdCool(), c.cooling);
    if (c.cooling) {
      EXPECT_EQ(Strategy().AdCoolTime(), c.coolSeconds);
      EXPECT_EQ(Strategy().AdCoolType(), AdCoolType::Ad);
    }
    EXPECT_FALSE(manager->flagRVNetworkLoad);
    // The field is a bit mask, so just the reward bit is tested and other bits may be set as well.
    EXPECT_NE(manager->adErrorFlag & AdManager::ADErrorFlag_Reward, 0);
  }
}

TEST_F(RewardVideoTest, AVideoClosedSoonAfterItsRequestStartsTheLimitCoolDown) {
  struct Case {
    const char* name;
    bool offline;
    double secondsToClose;
    bool cooling;
    int coolSeconds;
  };
  // The cool-down is what is missing to 90 seconds, cut to whole seconds: 90 - 30.4 = 59.6 gives
  // 59, and 90 - 2 gives 88. At 89.5 the remaining 0.5 is cut to 0, so none starts.
  const std::vector<Case> cases = {
      {"30.4 s in the offline edition", true, 30.4, true, 59},
      {"30.4 s elsewhere", false, 30.4, false, 0},
      {"exactly 90 s", true, 90.0, false, 0},
      {"less than a second short", true, 89.5, false, 0},
      {"after 2 s", true, 2.0, true, 88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(On("loadAndShowAd", {Result(25, 2), Result(25, 8)}));
    Orvane::Framework::Device::PrefsDataManager::DeleteData(
        Orvane::Framework::Device::PrefsDefine::AppAdCoolTime);
    StrategyManager::Instance()->Dispose();
    SetOfflineVersion(c.offline);
    EnableAds();
    manager->flagRVNetworkLoad = false;
    AskForVideo();
    // The jump lies between the request and the delivery of both answers. Show and close therefore
    // arrive at the same virtual time, and the measured span can only be counted from the request.
    engine.virtualClock()->JumpForward(engine::TimeSpan::FromSeconds(c.secondsToClose));
    Pump();
    EXPECT_EQ(Strategy().IsAdCool(), c.cooling);
    if (c.cooling) {
      EXPECT_EQ(Strategy().AdCoolTime(), c.coolSeconds);
      EXPECT_EQ(Strategy().AdCoolType(), AdCoolType::Limit);
    }
  }
}

TEST_F(RewardVideoTest, EachRewardRunsTheRecordAskedForLast) {
  Install(On("loadAndShowAd", {Result(25, 2), Result(25, 9), Result(25, 8)}));
  EnableAds();
  std::vector<std::string> paid;
  AdsSystem::Instance()->ShowRewardVideo(engine::Delegate<void()>([&] { paid.push_back("first"); }));
  // The first video is still asked for, so this one is refused; its record still replaces the first.
  AdsSystem::Instance()->ShowRewardVideo(engine::Delegate<void()>([&] { paid.push_back("second"); }));
  EXPECT_EQ(Fake().CallsTo("loadAndShowAd").size(), 1u);
  Pump();
  // The callback is looked up when the reward arrives, not bound to the request that was sent, so
  // the single video pays "second" and "first" never runs.
  EXPECT_EQ(paid, std::vector<std::string>{"second"});
}

TEST_F(RewardVideoTest, WithoutAnAdManagerNothingIsAskedFor) {
  // Installs the script directly instead of through Install, which would also create the receiver
  // and the ad manager.
  ASSERT_TRUE(SDKDirector::InstallFakePluginText(On("loadAndShowAd", {Result(25, 9)}), "t"));
  AdsSystem::Instance()->ShowRewardVideo(engine::Delegate<void()>([this] { ++grants; }));
  engine::NativeBridge::DeliverPending();
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(Logged("AdsSystem.ShowRewardVideo: no ad manager"));
  // The callback is kept even though no request went out.
  ASSERT_TRUE(AdsSystem::Instance()->AdsCallBack.has_value());
}

TEST_F(RewardVideoTest, ARewardSendsTheViewAdReportForAHeldAccount) {
  Install(On("loadAndShowAd", {Result(25, 2), Result(25, 9), Result(25, 8)}));
  EnableAds();
  Orvane::Framework::Update::UpdateBindAccountData held;
  // The account must be given a value before its fields can be written through the arrow.
  held.account = Orvane::Framework::Update::Account{};
  held.account->account = "player";
  held.account->state = 1;
  // Has to be in place before the reward is delivered, since the report is sent for the account
  // held at that time.
  OperationsBackend::gameUpdateAccountData = held;
  AskForVideo();
  Pump();
  // Without a backend host the report fails a frame later and waits for a resend.
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  EXPECT_EQ(RetryService::Instance()->m_retryData.retryViewAdNum, 1);
}

}  // namespace
}  // namespace ads_test
