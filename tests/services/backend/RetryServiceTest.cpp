/*
 * Checks how failed reports are counted by kind, kept in the stored preferences and sent again as
 * the service's clock runs. A test seeds the counts of the singleton service, scripts the reply of
 * the account endpoint, moves time on through OnUpdate and pumps the engine until the request has
 * ended. Results are then read in up to three places: the counts in memory, the JSON under the
 * preference key, and the resends the server received. Service, server and preferences live
 * through a whole test, so a step starts from what the step before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendClientFixture.h"

using namespace Orvane::Framework::Update;
using test::ScriptedReply;

namespace {

class RetryServiceTest : public test::BackendClientFixture {
 protected:
  RetryService& Service() { return *RetryService::Instance(); }
  // Keeps the action 6 requests to the account endpoint in the order RequestsTo gives them. The
  // list grows through a whole test, so callers compare running totals, not the number sent by one
  // check.
  std::vector<test::ReceivedRequest> Resends() const {
    std::vector<test::ReceivedRequest> out;
    for (auto& r : server_.RequestsTo(test::BackendTestServer::kAccount))
      if (r.Param("action") == "6") out.push_back(r);
    return out;
  }
  // One check: more than the interval has passed.
  void CheckNow() {
    Service().OnUpdate(RetryService::INTERVAL_TIME + 0.5f);
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(PumpUntilIdle());
  }
  // Reads the counts back from the preferences, past the service's own memory. Text that cannot be
  // read gives -1 in all three fields, which no test expects, so it cannot pass for real counts.
  RetryData Stored() const {
    std::string error;
    return BackendJson::ReadRetryData(Prefs::ReadString(Keys::AppRetryData, "{}"), error)
        .value_or(RetryData{-1, -1, -1});
  }
};

struct StoredCase {
  const char* stored;  // nullptr = nothing stored
  // Field order is ban, 20001, view-ad, as the stored 1, 2, 3 of the second case shows.
  RetryData loaded;
  bool warned;
};

TEST_F(RetryServiceTest, InitLoadsTheStoredCountsOrStartsFromZero) {
  const std::vector<StoredCase> cases = {
      {nullptr, {}, false},
      {R"({"retryBanNum":1,"retry20001Num":2,"retryViewAdNum":3})", {1, 2, 3}, false},
      {R"({"retryViewAdNum":4})", {0, 0, 4}, false},
      {"", {}, false},
      {"not json", {}, true},
      {R"({"retryBanNum":"many"})", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    if (c.stored) {
      Prefs::WriteData(Keys::AppRetryData, c.stored);
    } else {
      Prefs::DeleteData(Keys::AppRetryData);
    }
    // Dropped so that a warning from an earlier case cannot count for this one.
    logger_->lines.clear();
    // No case expects nines, so an Init that left old counts standing would fail the comparison.
    Service().m_retryData = {9, 9, 9};
    Service().Init();
    EXPECT_EQ(Service().m_retryData, c.loaded);
    EXPECT_EQ(Logged("stored retry counts unreadable"), c.warned);
  }
}

struct AddCase {
  int type;
  RetryData after;
};

TEST_F(RetryServiceTest, EachKnownKindCountsAndIsStoredAtOnce) {
  // AddRetry ignores a report while no account is bound, so the cases need one.
  HoldAccount("reporter");
  const std::vector<AddCase> cases = {
      {OperationsBackend::RETRY_BAN, {1, 0, 0}},
      {OperationsBackend::RETRY_VIEWAD, {0, 0, 1}},
      {OperationsBackend::RETRY_20001, {0, 1, 0}},
      {0, {}},
      {4, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Service().m_retryData = {};
    Prefs::DeleteData(Keys::AppRetryData);
    Service().AddRetry(c.type);
    EXPECT_EQ(Service().m_retryData, c.after);
    // Kinds that are not known leave the counts at zero, and storage is not looked at for them.
    // For the others the key was deleted above, so a match means that AddRetry itself wrote it,
    // with no OnUpdate in between.
    if (c.after != RetryData{}) {
      EXPECT_EQ(Stored(), c.after);
    }
  }
}

TEST_F(RetryServiceTest, WithoutABoundAccountNothingIsCountedOrResent) {
  // One of each kind, so that there would be something to resend if the missing account did not
  // stop it.
  Service().m_retryData = {1, 1, 1};
  Service().AddRetry(OperationsBackend::RETRY_BAN);
  EXPECT_EQ(Service().m_retryData, (RetryData{1, 1, 1}));
  EXPECT_FALSE(Prefs::HasData(Keys::AppRetryData));
  Service().OnUpdate(100);
  test::RunFrames(engine_, 3);
  EXPECT_TRUE(server_.Requests().empty());
  // None of the 100 seconds may be saved up; otherwise a check could fall due at once when an
  // account is bound.
  EXPECT_EQ(Service().m_curTime, 0.0f);
}

TEST_F(RetryServiceTest, AResendGoesOutOnlyAfterMoreThanTheIntervalAndTheClockStartsAgain) {
  HoldAccount("reporter");
  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::Json(R"({"code":1})"));
  Service().m_retryData = {0, 0, 1};
  Service().OnUpdate(4);
  Service().OnUpdate(6);  // exactly the interval: not yet
  ASSERT_TRUE(PumpUntilIdle());
  EXPECT_TRUE(Resends().empty());
  // 4 + 6 + 0.01 is just above the interval of 10. The clock goes back to 0 within this call,
  // before the reply has come.
  Service().OnUpdate(0.01f);
  EXPECT_EQ(Service().m_curTime, 0.0f);
  ASSERT_TRUE(PumpUntilIdle());
  EXPECT_EQ(Resends().size(), 1u);
  // Counted from 0 again, 9 seconds are short of the interval. Had the clock kept its 10.01, this
  // call would make a second check.
  Service().OnUpdate(9);
  ASSERT_TRUE(PumpUntilIdle());
  EXPECT_EQ(Resends().size(), 1u);
}

TEST_F(RetryServiceTest, ViewAdResendsGoFirstAndTheBanOneOnlyOnceTheyWereAccepted) {
  HoldAccount("reporter", 1);
  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::Json(R"({"code":0})"));
  // One ban and two view-ad reports. A check sends a single kind with its whole count, so this
  // takes two checks: type 2 with num 2, then type 1 with num 1.
  Service().m_retryData = {1, 0, 2};

  CheckNow();
  ASSERT_EQ(Resends().size(), 1u);
  EXPECT_EQ(Resends()[0].Param("type"), "2");
  EXPECT_EQ(Resends()[0].Param("num"), "2");
  EXPECT_EQ(Resends()[0].Param("account"), "reporter");
  EXPECT_EQ(Resends()[0].Param("channelId"), kChannel);
  // An accepted resend clears its own kind alone, and the stored copy follows.
  EXPECT_EQ(Service().m_retryData, (RetryData{1, 0, 0}));
  EXPECT_EQ(Stored(), (RetryData{1, 0, 0}));
  EXPECT_TRUE(hooks_.ban.empty());

  CheckNow();
  ASSERT_EQ(Resends().size(), 2u);
  EXPECT_EQ(Resends()[1].Param("type"), "1");
  EXPECT_EQ(Resends()[1].Param("num"), "1");
  EXPECT_EQ(Service().m_retryData, RetryData{});
  // An accepted ban resend bans the account here too.
  EXPECT_EQ(OperationsBackend::gameUpdateAccountData->account->state, Account::STATE_BANNED);
  EXPECT_EQ(hooks_.ban, std::vector<bool>{true});
  EXPECT_EQ(hooks_.enableAd, std::vector<bool>{false});

  CheckNow();
  EXPECT_EQ(Resends().size(), 2u) << "nothing left to resend";
}

TEST_F(RetryServiceTest, The20001KindGoesBetweenViewAdAndBan) {
  HoldAccount("reporter");
  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::Json(R"({"code":0})"));
  Service().m_retryData = {1, 1, 0};
  CheckNow();
  CheckNow();
  // With the test above, the order of the types comes out as 2, 3, 1.
  ASSERT_EQ(Resends().size(), 2u);
  EXPECT_EQ(Resends()[0].Param("type"), "3");
  EXPECT_EQ(Resends()[1].Param("type"), "1");
}

struct RefusalCase {
  const char* name;
  ScriptedReply reply;
};

TEST_F(RetryServiceTest, ARefusedOrFailedResendChangesNothingAndIsSentAgain) {
  HoldAccount("reporter", 1);
  const std::vector<RefusalCase> cases = {
      {"refused", ScriptedReply::Json(R"({"code":2})")},
      {"unreadable", ScriptedReply::Json("{{")},
      {"wrong type", ScriptedReply::Json(R"({"code":"zero"})")},
      {"500", ScriptedReply::Status(500)},
      {"never ends", ScriptedReply::NeverEnds()},
  };
  // Not seeded again inside the loop: num must read 3 in all five cases, so a count lost or
  // doubled by one failure shows up.
  Service().m_retryData = {3, 0, 0};
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Script(test::BackendTestServer::kAccount, c.reply);
    CheckNow();
    ASSERT_EQ(Resends().size(), ++sent);
    EXPECT_EQ(Resends().back().Param("num"), "3");
    EXPECT_EQ(Service().m_retryData, (RetryData{3, 0, 0}));
    EXPECT_EQ(OperationsBackend::gameUpdateAccountData->account->state, 1);
    // The mark has to go after a failure too, or the next check would send nothing.
    EXPECT_FALSE(Service().ResendInFlight());
  }
}

TEST_F(RetryServiceTest, OneResendAtATimeAndReportsFailingMeanwhileAreKept) {
  HoldAccount("reporter");
  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::NeverEnds());
  Service().m_retryData = {0, 0, 2};
  Service().OnUpdate(11);
  EXPECT_TRUE(Service().ResendInFlight());
  Service().OnUpdate(11);  // a check while the first resend is still out
  // Raises the count from 2 to 3. The resend that is out will time out and take nothing off, so
  // the next one carries 3.
  Service().AddRetry(OperationsBackend::RETRY_VIEWAD);
  ASSERT_TRUE(PumpUntilIdle());
  EXPECT_EQ(Resends().size(), 1u);

  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::Json(R"({"code":0})"));
  Service().OnUpdate(11);
  Service().AddRetry(OperationsBackend::RETRY_VIEWAD);  // fails while the resend of 3 is out
  ASSERT_TRUE(PumpUntilIdle());
  ASSERT_EQ(Resends().size(), 2u);
  EXPECT_EQ(Resends()[1].Param("num"), "3");
  // 3 waiting + 1 new - 3 sent = 1. Acceptance takes off the number that was sent; setting the
  // count to zero would lose the report that failed meanwhile.
  EXPECT_EQ(Service().m_retryData, (RetryData{0, 0, 1}));
}

}  // namespace
