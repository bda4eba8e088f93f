// The ad strategy: the plug-in texts built from invitation codes, which kinds
// may run, the rewarded-video rotation, the daily allowance, the cool-down
// and their survival across restarts, and the fall-backs for bad stored
// values and odd backend limits.

#include "services/ads/StrategyManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/time/GameClock.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/VirtualClock.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;

using StrategyManagerTest = StrategyFixture;

// Only banner and rewarded-video spots are filled in, so other kinds have none. The appType and
// appID values come back in the plug-in text as tag and appId.
InviationCode Slots(std::string banner, std::string reward) {
  InviationCode code;
  code.invitationCode = "C";
  code.appType = "gdt";
  code.appID = "A9";
  code.bannerSlots = std::move(banner);
  code.rewardVideoSlots = std::move(reward);
  return code;
}

// Banner spots are numbered from 1 in list order, and sort repeats those numbers. The interval
// goes from seconds to milliseconds, 30 to 30000, and INT_MAX is held at 2147483647 instead of
// overflowing. Without an update record it is 0.
TEST_F(StrategyManagerTest, StrategiesAreWrittenAsThePluginReadsThem) {
  struct Case {
    const char* name;
    InviationCode code;
    int bannerInterval;  // -1: no update record
    StrategyType type;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"banner with two spots", Slots("b1,b2", ""), 30, StrategyType::Banner,
       R"({"rules":[{"tag":"banner","sort":[1,2],"percent":100}],"suppliers":[{"tag":"gdt","adspotId":"b1","appId":"A9","index":1,"interval":30000},{"tag":"gdt","adspotId":"b2","appId":"A9","index":2,"interval":30000}],"rawPool":[],"curPool":[]})"},
      {"an empty piece stays an empty spot", Slots("a,,b", ""), -1, StrategyType::Banner,
       R"({"rules":[{"tag":"banner","sort":[1,2,3],"percent":100}],"suppliers":[{"tag":"gdt","adspotId":"a","appId":"A9","index":1,"interval":0},{"tag":"gdt","adspotId":"","appId":"A9","index":2,"interval":0},{"tag":"gdt","adspotId":"b","appId":"A9","index":3,"interval":0}],"rawPool":[],"curPool":[]})"},
      {"a huge refresh interval is capped", Slots("b", ""), INT_MAX, StrategyType::Banner,
       R"({"rules":[{"tag":"banner","sort":[1],"percent":100}],"suppliers":[{"tag":"gdt","adspotId":"b","appId":"A9","index":1,"interval":2147483647}],"rawPool":[],"curPool":[]})"},
      {"no banner spots, no banner strategy", Slots("", "r"), 30, StrategyType::Banner, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is static and outlasts a case, so it is dropped first; otherwise the -1 row would
    // see the interval of the row before.
    OperationsBackend::gameUpdateData.reset();
    if (c.bannerInterval >= 0) {
      OperationsBackend::gameUpdateData.emplace();
      OperationsBackend::gameUpdateData->bannerInterval = c.bannerInterval;
    }
    // All rows register under the same name "C"; clearing leaves each with nothing but its own
    // code.
    Strategy().ClearInvitations();
    UseCode(c.code);
    // Compared as text and not as parsed JSON, so member order and spacing count too. A kind
    // without spots gives an empty string, not an empty object.
    EXPECT_EQ(Strategy().GetStrategy(c.type), c.json);
  }
}

// With a single spot the draw has one possible outcome, so the whole text can be compared. Unlike
// banners, the spot has index 0, and it appears in suppliers, rawPool and curPool alike.
TEST_F(StrategyManagerTest, RewardedVideoSpotsGoToTheRawPool) {
  UseCode(Slots("", "r1"));
  // Slots() sets no limits, so the allowance is given by hand.
  Strategy().m_nLeftRVTimes = 1;
  EXPECT_EQ(
      Strategy().GetStrategy(StrategyType::RewardVideo),
      R"({"rules":[{"tag":"reward","sort":[0],"percent":100}],"suppliers":[{"tag":"gdt","adspotId":"r1","appId":"A9","index":0,"interval":0}],"rawPool":[{"tag":"gdt","adspotId":"r1","appId":"A9","index":0,"interval":0}],"curPool":[{"tag":"gdt","adspotId":"r1","appId":"A9","index":0,"interval":0}]})");
}

// Switching ads off or a ban stops all five kinds, while a used-up allowance or a cool-down stops
// rewarded videos alone.
TEST_F(StrategyManagerTest, WhichKindsMayRun) {
  struct Case {
    const char* name;
    bool enable;
    bool ban;
    int left;
    int coolSeconds;
    std::map<StrategyType, bool> expected;
  };
  using T = StrategyType;
  const std::vector<Case> cases = {
      {"ads on",
       true,
       false,
       2,
       0,
       {{T::Banner, true},
        {T::Interstitial, true},
        {T::RewardVideo, true},
        {T::Splash, true},
        {T::Feed, true}}},
      {"ads off",
       false,
       false,
       2,
       0,
       {{T::Banner, false},
        {T::Interstitial, false},
        {T::RewardVideo, false},
        {T::Splash, false},
        {T::Feed, false}}},
      {"banned",
       true,
       true,
       2,
       0,
       {{T::Banner, false},
        {T::Interstitial, false},
        {T::RewardVideo, false},
        {T::Splash, false},
        {T::Feed, false}}},
      {"allowance used up",
       true,
       false,
       0,
       0,
       {{T::Banner, true},
        {T::Interstitial, true},
        {T::RewardVideo, false},
        {T::Splash, true},
        {T::Feed, true}}},
      {"cooling",
       true,
       false,
       2,
       40,
       {{T::Banner, true},
        {T::Interstitial, true},
        {T::RewardVideo, false},
        {T::Splash, true},
        {T::Feed, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before Restart(), because the new manager takes up a stored cool-down as it
    // starts.
    PrefsDataManager::DeleteData(PrefsDefine::AppAdCoolTime);
    // The reference is to the manager made here. Take it afresh after each restart and do not
    // carry an older one over.
    StrategyManager& s = Restart();
    UseCode(FullCode(), c.enable);
    s.SetBan(c.ban);
    // Set after UseCode() so that the row's number decides, not the limits of the code.
    s.m_nLeftRVTimes = c.left;
    // Zero stands for no cool-down, so SetCool() is left out in those rows.
    if (c.coolSeconds) s.SetCool(c.coolSeconds, 1);
    for (const auto& [type, may] : c.expected) EXPECT_EQ(s.HasStrategy(type), may) << static_cast<int>(type);
    // The switch for rewarded videos leaves the ban to HasStrategy.
    if (!c.ban) {
      EXPECT_EQ(s.RewardAdEnable(), c.expected.at(T::RewardVideo));
    }
  }
  // One empty spot list takes away that kind only. The last row's cool-down is still stored here,
  // which does not matter for feed and banner.
  InviationCode noFeed = FullCode();
  noFeed.feedSlots = "";
  Restart();
  UseCode(noFeed);
  EXPECT_FALSE(Strategy().HasStrategy(StrategyType::Feed)) << "a code without feed spots";
  EXPECT_TRUE(Strategy().HasStrategy(StrategyType::Banner));
}

TEST_F(StrategyManagerTest, TheCodeInForceFallsBackToTheFirstRegisteredOrNone) {
  // Nothing is registered yet, so there is no first entry to fall back to and the data in force is
  // a default InvitationData.
  Strategy().SetActiveInvitation("missing");
  EXPECT_EQ(Strategy().m_activeInvitationData, InvitationData{});
  // Ads are switched on so that the refusals below come from the lack of spots and not from the
  // switch.
  Strategy().SetAdEnable(true);
  for (StrategyType t : {StrategyType::Banner, StrategyType::Interstitial, StrategyType::RewardVideo,
                         StrategyType::Splash, StrategyType::Feed})
    EXPECT_FALSE(Strategy().HasStrategy(t));
  Strategy().RefreshLimitTimes();
  EXPECT_EQ(Strategy().m_nLeftRVTimes, 0) << "drawn from 0 to 0";

  InviationCode first = FullCode();
  InviationCode second = FullCode();
  second.invitationCode = "CODE2";
  second.lowerLimit = second.upperLimit = 9;
  Strategy().AddInvitation(first);
  Strategy().AddInvitation(second);
  Strategy().SetActiveInvitation("CODE2");
  EXPECT_EQ(Strategy().m_activeInvitationData.invitationCode, "CODE2");
  // CODE2 is in force at this point. An unknown name does not leave it there but goes back to the
  // first registered code, CODE1.
  Strategy().SetActiveInvitation("missing");
  EXPECT_EQ(Strategy().m_activeInvitationData.invitationCode, "CODE1");
  // Re-registering replaces the entry and keeps its place.
  first.upperLimit = 7;
  Strategy().AddInvitation(first);
  // Still two entries with CODE1 in front. The place matters because the fall-back takes the first
  // entry.
  ASSERT_EQ(Strategy().m_dicInvitationData.size(), 2u);
  EXPECT_EQ(Strategy().m_dicInvitationData[0].second.upperLimit, 7);
  // A record without a value is logged and leaves the list as it was.
  Strategy().AddInvitation(std::optional<InviationCode>());
  EXPECT_TRUE(Logged("carries no invitation code"));
  EXPECT_EQ(Strategy().m_dicInvitationData.size(), 2u);
}

TEST_F(StrategyManagerTest, TheRotationUsesEverySpotOnceAcrossRestarts) {
  // EXPECT is used because ASSERT returns without a value and would not compile in a lambda that
  // returns a string.
  auto spotOf = [](const std::string& json) {
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["suppliers"].size(), 1u);
    return parsed["suppliers"][0]["adspotId"].get<std::string>();
  };
  UseCode(FullCode());
  // A multiset keeps repeats, so a spot served twice while another was left out would show up.
  std::multiset<std::string> used;
  used.insert(spotOf(Strategy().GetStrategy(StrategyType::RewardVideo)));
  used.insert(spotOf(Strategy().GetStrategy(StrategyType::RewardVideo)));
  // Restarted halfway through the round: the two spots not yet used have to come from the stored
  // pool, or one of the first two could be served again.
  Restart();
  UseCode(FullCode());
  used.insert(spotOf(Strategy().GetStrategy(StrategyType::RewardVideo)));
  used.insert(spotOf(Strategy().GetStrategy(StrategyType::RewardVideo)));
  EXPECT_EQ(used, (std::multiset<std::string>{"r1", "r2", "r3", "r4"}));
  // The pool is used up after four draws, so the next four make a second full round and every spot
  // is then counted twice.
  for (int i = 0; i < 4; ++i) used.insert(spotOf(Strategy().GetStrategy(StrategyType::RewardVideo)));
  EXPECT_EQ(used, (std::multiset<std::string>{"r1", "r1", "r2", "r2", "r3", "r3", "r4", "r4"}));
}

TEST_F(StrategyManagerTest, BadStoredPoolsRestartTheRotation) {
  struct Case {
    const char* name;
    std::string stored;
    // The spots that may be served. Four mean the stored pool was thrown away and the rotation
    // began anew; the single "kept" means the stored entry was used.
    std::set<std::string> spots;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{oops", {"r1", "r2", "r3", "r4"}},
      {"not a list", R"({"tag":"x"})", {"r1", "r2", "r3", "r4"}},
      {"an entry that is no object", "[1]", {"r1", "r2", "r3", "r4"}},
      {"an empty list", "[]", {"r1", "r2", "r3", "r4"}},
      {"missing and odd members", R"([{"adspotId":"kept","index":99999999999,"tag":5}])", {"kept"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    UseCode(FullCode());
    // Written after the restart and directly before the draw; the "kept" row passes only because
    // GetStrategy() reads the stored pool at that moment.
    PrefsDataManager::WriteData(PrefsDefine::AppRVCurPool, c.stored);
    const auto parsed = nlohmann::json::parse(Strategy().GetStrategy(StrategyType::RewardVideo));
    const auto& supplier = parsed["suppliers"][0];
    EXPECT_TRUE(c.spots.count(supplier["adspotId"].get<std::string>()));
    // Members that cannot be used get defaults and do not cost the entry its place: 99999999999 is
    // too large for an int and becomes 0, the number 5 is no tag text, and appId is missing.
    if (c.spots.size() == 1) {
      EXPECT_EQ(supplier["index"], 0);
      EXPECT_EQ(supplier["tag"], "");
      EXPECT_EQ(supplier["appId"], "");
    }
  }
  // Checked once for the whole loop, so it shows that some row logged the restart, not which one.
  EXPECT_TRUE(Logged("the rotation restarts"));
}

TEST_F(StrategyManagerTest, TheAllowanceIsDrawnOncePerCalendarDay) {
  InviationCode code = FullCode();
  code.lowerLimit = 3;
  code.upperLimit = 5;
  std::set<int> seen;
  // Sixty fixed seeds make the draws repeatable and are enough to meet each of 3, 4 and 5, which
  // shows that both limits are included.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    // Without a stored date the refresh counts as a new day and draws; otherwise the first seed's
    // count would be kept.
    PrefsDataManager::DeleteData(PrefsDefine::AppLastDate);
    Restart();
    UseCode(code);
    Strategy().RefreshLimitTimes();
    seen.insert(Strategy().m_nLeftRVTimes);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));

  const int drawn = Strategy().m_nLeftRVTimes;
  // Makes the count differ from a plain reload of the drawn number, so the check after the restart
  // also proves that the use was stored.
  Strategy().ConsumeRVTime();
  Restart();
  UseCode(code);
  Strategy().RefreshLimitTimes();
  EXPECT_EQ(Strategy().m_nLeftRVTimes, drawn - 1) << "a restart on the same day keeps the count";
  EXPECT_TRUE(Logged("RefreshLimitTimes isCrossDay:false, RV Left Times:" + std::to_string(drawn - 1) +
                     ", invitation code:CODE1"));

  // The clock starts at 09:00; 15 h later it is 00:00 of the next day.
  engine.virtualClock()->JumpForward(engine::TimeSpan::FromHours(15));
  // Zero lies outside 3 to 5, so the range checks below pass only if the new day really brought a
  // new draw.
  Strategy().m_nLeftRVTimes = 0;
  Strategy().RefreshLimitTimes();
  EXPECT_GE(Strategy().m_nLeftRVTimes, 3);
  EXPECT_LE(Strategy().m_nLeftRVTimes, 5);
  EXPECT_TRUE(Logged("RefreshLimitTimes isCrossDay:true"));
  // The default -9 can never be an allowance, so a missing entry cannot pass for a stored one.
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppRVLeftTimes, -9), Strategy().m_nLeftRVTimes);
  // The date is stored as a JSON string, quotes included, and has to be parsed as JSON before it
  // is read as a date.
  const auto stored = nlohmann::json::parse(PrefsDataManager::ReadString(PrefsDefine::AppLastDate, ""));
  EXPECT_EQ(engine::DateTime::ParseIso8601(stored.get<std::string>()), engine::GameClock().Now());

  // A stored count of -1 takes the new-device path although the date is today's.
  PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, -1);
  Strategy().RefreshLimitTimes();
  EXPECT_TRUE(Logged("New Device, RV Left Times:"));
}

TEST_F(StrategyManagerTest, OddLimitsAndStoredDatesFallBack) {
  struct Case {
    const char* name;
    int lower;
    int upper;
    std::string storedDate;  // "" = none
    int expected;
  };
  const std::vector<Case> cases = {
      {"reversed limits take the lower one", 5, 3, "", 5},
      {"negative limits count as 0", -4, -1, "", 0},
      {"the largest allowance", INT_MAX, INT_MAX, "", INT_MAX},
      {"an unreadable date is a new day", 2, 2, "yesterday", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsDataManager::DeleteData(PrefsDefine::AppLastDate);
    // The stored count 1 is not expected in any row, so keeping it instead of drawing would be
    // noticed.
    PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, 1);
    if (!c.storedDate.empty()) PrefsDataManager::WriteData(PrefsDefine::AppLastDate, c.storedDate);
    Restart();
    InviationCode code = FullCode();
    code.lowerLimit = c.lower;
    code.upperLimit = c.upper;
    UseCode(code);
    // Limits 5 and 3 give 5, and -4 and -1 give 0. With INT_MAX for both, adding one to the upper
    // limit for a draw would overflow, so the exact value is checked.
    Strategy().RefreshLimitTimes();
    EXPECT_EQ(Strategy().m_nLeftRVTimes, c.expected);
  }
}

// An allowance with nothing to choose takes no random draw, so the play field's draws (where boxes land)
// come out the same whatever the account's limits.
TEST_F(StrategyManagerTest, AOneValueAllowanceTakesNoRandomDraw) {
  for (const int limit : {0, 2}) {
    SCOPED_TRACE(limit);
    // Forces the new-day path, the one that sets the allowance; on the same day there would be no
    // draw to look for.
    PrefsDataManager::DeleteData(PrefsDefine::AppLastDate);
    Restart();
    InviationCode code = FullCode();
    code.lowerLimit = limit;
    code.upperLimit = limit;
    UseCode(code);
    // Seeded after the setup so that draws made there cannot disturb the comparison. The same seed
    // is set twice: once to learn its first value, once to see whether the refresh used that value
    // up.
    engine::Random::InitState(7);
    const float expected = engine::Random::Value();
    engine::Random::InitState(7);
    Strategy().RefreshLimitTimes();
    EXPECT_EQ(Strategy().m_nLeftRVTimes, limit);
    // Had the refresh drawn, this would be the second value of the sequence.
    EXPECT_EQ(engine::Random::Value(), expected);
  }
}

TEST_F(StrategyManagerTest, ConsumingStopsAtZero) {
  UseCode(FullCode());
  Strategy().m_nLeftRVTimes = 1;
  Strategy().ConsumeRVTime();
  // The second call finds 0 left and must not take the count to -1, which in storage would read as
  // a new device.
  Strategy().ConsumeRVTime();
  EXPECT_EQ(Strategy().m_nLeftRVTimes, 0);
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppRVLeftTimes, -9), 0);
  EXPECT_TRUE(Strategy().NotLeftRVTimes());
}

TEST_F(StrategyManagerTest, ACoolDownSurvivesARestartAndCountsDown) {
  // The seconds and the type are both stored at once, so a restart right after this finds them.
  Strategy().SetCool(45, static_cast<int>(AdCoolType::Limit));
  EXPECT_TRUE(Strategy().IsAdCool());
  EXPECT_EQ(Strategy().AdCoolTime(), 45);
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppAdCoolType, -9), 1);

  struct Case {
    const char* name;
    double closedSecondsAgo;  // NaN-free: a negative value is a date in the future
    int expected;
  };
  // Read once so that all close dates are measured from the same moment.
  const engine::DateTime now = engine::GameClock().Now();
  // The time since the last close is taken off the stored seconds: 45 - 10 = 35, and 1000 s leave
  // nothing. A date in the future takes nothing off, so a clock set back cannot lengthen the wait.
  for (const Case& c : {Case{"no close date", 0, 45}, Case{"closed 10 s ago", 10, 35},
                        Case{"a close date in the future", -100, 45}, Case{"closed long ago", 1000, 0}}) {
    SCOPED_TRACE(c.name);
    PrefsDataManager::DeleteData(PrefsDefine::AppLastCloseDate);
    if (c.closedSecondsAgo != 0)
      PrefsDataManager::WriteData(PrefsDefine::AppLastCloseDate,
                                  nlohmann::json(now.AddSeconds(-c.closedSecondsAgo).ToIso8601()).dump());
    // Each row expects to start from 45 again, so working out the rest at start-up must not write
    // the shorter time back.
    StrategyManager& s = Restart();
    EXPECT_EQ(s.IsAdCool(), c.expected > 0);
    if (c.expected > 0) {
      EXPECT_EQ(s.AdCoolTime(), c.expected);
      EXPECT_EQ(s.AdCoolType(), AdCoolType::Limit);
    }
  }

  PrefsDataManager::DeleteData(PrefsDefine::AppLastCloseDate);
  StrategyManager& s = Restart();
  ASSERT_TRUE(s.IsAdCool());
  int steps = 0;
  int lastStored = 45;
  bool storedNeverRose = true;
  // The step limit only keeps a cool-down that never ends from hanging the test.
  while (s.IsAdCool() && steps < 10000) {
    s.OnFixedUpdate();
    ++steps;
    const int stored = PrefsDataManager::ReadInt(PrefsDefine::AppAdCoolTime, -9);
    // Collected in one flag and checked after the loop, so a fault gives one failure instead of
    // thousands.
    storedNeverRose = storedNeverRose && stored <= lastStored;
    lastStored = stored;
  }
  EXPECT_TRUE(storedNeverRose);
  EXPECT_EQ(lastStored, 0);
  // The steps are turned into game seconds, so the check holds for any fixed step fine enough for
  // the 0.05 s margin.
  EXPECT_NEAR(steps * engine::Time::fixedDeltaTime(), 45.0, 0.05);
  EXPECT_EQ(s.AdCoolType(), AdCoolType::None);
  // Relies on the 0 stored by the last step; a leftover second would start the cool-down again.
  EXPECT_FALSE(Restart().IsAdCool()) << "an ended cool-down stays ended";
}

TEST_F(StrategyManagerTest, OddStoredCoolDowns) {
  struct Case {
    const char* name;
    int seconds;
    int type;
    bool cooling;
    // The type after loading. An unknown number such as 7 still cools but reads as None, and
    // without a positive time the stored type is ignored.
    AdCoolType readType;
  };
  const std::vector<Case> cases = {
      {"an unknown type", 30, 7, true, AdCoolType::None},
      {"zero seconds", 0, 1, false, AdCoolType::None},
      {"negative seconds", -5, 2, false, AdCoolType::None},
      {"the longest", INT_MAX, 2, true, AdCoolType::Ad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written past SetCool() and before the restart, since the stored values are taken up when the
    // manager starts.
    PrefsDataManager::WriteData(PrefsDefine::AppAdCoolTime, c.seconds);
    PrefsDataManager::WriteData(PrefsDefine::AppAdCoolType, c.type);
    StrategyManager& s = Restart();
    EXPECT_EQ(s.IsAdCool(), c.cooling);
    EXPECT_EQ(s.AdCoolType(), c.readType);
    if (c.cooling) {
      // For INT_MAX a rounding or conversion overflow would turn the time negative, so the sign is
      // what is checked.
      EXPECT_GT(s.AdCoolTime(), 0);
    }
  }
}

}  // namespace
}  // namespace ads_test
