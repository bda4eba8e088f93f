#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendClientFixture.h"

using namespace Orvane::Framework::Update;
using test::ScriptedReply;

namespace {

class OperationsBackendTest : public test::BackendClientFixture {};

// Also the body of the 500 case below, where the status alone has to rule it out.
const char* kValidUpdate =
    R"({"code":1,"version":"12","adEnable":"1","approvalVersion":105,"bannerInterval":30,)"
    R"("invitationCode":{"invitationCode":"INV","appType":"csj","lowerLimit":5,"upperLimit":9}})";

// Differs from kValidUpdate in version, adEnable and invitation code, so a test can tell which of
// the two is in force. Its version "5" matches the number 5 written to AppVersion.
UpdateData StoredUpdate() {
  UpdateData r;
  r.code = 1;
  r.version = "5";
  r.adEnable = "0";
  r.invitationCode = InviationCode{};
  r.invitationCode->invitationCode = "OLD";
  return r;
}

// Nothing and Empty are different results: Nothing is an unset gameUpdateData, Empty is one that
// holds a default UpdateData.
enum class InForce { Reply, Stored, Nothing, Empty };

struct UpdateCase {
  const char* name;
  ScriptedReply reply;
  bool storedBefore;  // a valid record (version 5) was stored by an earlier start
  InForce inForce;
  // True also stands for what follows from it: netEnabled goes false and ads are switched off.
  bool networkError;
  const char* logPart;  // a line the game log must hold ("" = none required)
};

TEST_F(OperationsBackendTest, TheUpdateCheckEndsInOneOfItsThreeOutcomesWhateverTheBackendSends) {
  // Code 1 with a whole version number puts the reply in force. Code 0 falls back to the stored
  // record and ignores the reply's own version "99". An unreadable reply or version gives an empty
  // record even when a stored one exists, and so does a failed request, which also turns
  // netEnabled off. In the line-break row \n is a JSON escape inside a raw string, so the version
  // really contains a break, and the log must show it as 1?2 to stay on one line.
  const std::vector<UpdateCase> cases = {
      {"valid record", ScriptedReply::Json(kValidUpdate), true, InForce::Reply, false, ""},
      {"valid record, first start", ScriptedReply::Json(kValidUpdate), false, InForce::Reply, false, ""},
      {"code 0 with a stored record", ScriptedReply::Json(R"({"code":0,"version":"99"})"), true,
       InForce::Stored, false, ""},
      {"code 0 and nothing stored", ScriptedReply::Json(R"({"code":0})"), false, InForce::Nothing, false, ""},
      {"invalid JSON", ScriptedReply::Json(R"({"code":1,"version":)"), true, InForce::Empty, false,
       "CheckUpdate Raise Exception:not JSON"},
      {"empty body", ScriptedReply::Json(""), true, InForce::Empty, false, "CheckUpdate Raise Exception:"},
      {"wrong member types", ScriptedReply::Json(R"({"code":"one","version":12})"), true, InForce::Empty,
       false, "CheckUpdate Raise Exception:UpdateData.code"},
      {"version not a number", ScriptedReply::Json(R"({"code":1,"version":"1.2.3"})"), true, InForce::Empty,
       false, "CheckUpdate Raise Exception:version \"1.2.3\""},
      {"version with a line break", ScriptedReply::Json(R"({"code":1,"version":"1\n2"})"), true,
       InForce::Empty, false, "CheckUpdate Raise Exception:version \"1?2\""},
      {"500", ScriptedReply::Status(500, kValidUpdate), true, InForce::Empty, true, ""},
      {"never ends", ScriptedReply::NeverEnds(), true, InForce::Empty, true, ""},
      {"slow drip", ScriptedReply::SlowDrip(), true, InForce::Empty, true, ""},
      {"10 MB", ScriptedReply::Huge(10 << 20), true, InForce::Empty, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OperationsBackend::netEnabled = true;
    // No expected outcome has this msg, so a check that simply left the old record in place would
    // fail the comparison.
    OperationsBackend::gameUpdateData = UpdateData{};
    OperationsBackend::gameUpdateData->msg = "left from before";
    Prefs::DeleteData(Keys::AppVersion);
    Prefs::DeleteData(Keys::AppData);
    const std::string storedText = BackendJson::Write(StoredUpdate());
    if (c.storedBefore) {
      Prefs::WriteData(Keys::AppVersion, 5);
      Prefs::WriteData(Keys::AppData, storedText);
    }
    hooks_ = {};
    logger_->lines.clear();
    // Replaces whatever was scripted for the path before; otherwise the last reply of the previous
    // case would keep answering.
    server_.Script(test::BackendTestServer::kUpdate, c.reply);

    OperationsBackend::CheckUpdate();
    // The flag must already be up when CheckUpdate returns, or the wait below could end before the
    // request has run.
    EXPECT_TRUE(OperationsBackend::Updating);
    ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::Updating; }));

    EXPECT_EQ(OperationsBackend::netEnabled, !c.networkError);
    // A network failure turns ads off exactly once; the other outcomes must not touch the switch.
    EXPECT_EQ(hooks_.enableAd, c.networkError ? std::vector<bool>{false} : std::vector<bool>{});
    std::string error;
    switch (c.inForce) {
      case InForce::Reply: {
        ASSERT_TRUE(OperationsBackend::gameUpdateData);
        EXPECT_EQ(OperationsBackend::gameUpdateData->version, "12");
        ASSERT_TRUE(OperationsBackend::gameUpdateData->invitationCode);
        EXPECT_EQ(OperationsBackend::gameUpdateData->invitationCode->invitationCode, "INV");
        EXPECT_EQ(Prefs::ReadInt(Keys::AppVersion, -1), 12);
        // Compared as records, not as text, because the stored copy lists members that the reply
        // leaves out.
        EXPECT_EQ(BackendJson::ReadUpdateData(Prefs::ReadString(Keys::AppData), error),
                  OperationsBackend::gameUpdateData);
        break;
      }
      case InForce::Stored:
        EXPECT_EQ(OperationsBackend::gameUpdateData, StoredUpdate());
        break;
      case InForce::Nothing:
        EXPECT_FALSE(OperationsBackend::gameUpdateData);
        break;
      case InForce::Empty:
        EXPECT_EQ(OperationsBackend::gameUpdateData, UpdateData{});
        break;
    }
    if (c.inForce != InForce::Reply) {
      // Only a valid record is ever stored.
      EXPECT_EQ(Prefs::ReadInt(Keys::AppVersion, -1), c.storedBefore ? 5 : -1);
      EXPECT_EQ(Prefs::ReadString(Keys::AppData, "none"), c.storedBefore ? storedText : "none");
    }
    if (*c.logPart) {
      EXPECT_TRUE(Logged(c.logPart)) << c.logPart;
    }
    // Without this, a transfer still running from this case could reach into the next one.
    PumpUntilIdle();
  }
}

TEST_F(OperationsBackendTest, TheUpdateCheckSendsTheStoredVersionOrZeroAndTheChannel) {
  // One scripted reply serves both checks, since the last one keeps answering. Code 0 stores no
  // version, so the change of v from 0 to 7 comes from the write in between.
  server_.Script(test::BackendTestServer::kUpdate, ScriptedReply::Json(R"({"code":0})"));
  OperationsBackend::CheckUpdate();
  ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::Updating; }));
  Prefs::WriteData(Keys::AppVersion, 7);
  OperationsBackend::CheckUpdate();
  ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::Updating; }));

  const auto requests = server_.RequestsTo(test::BackendTestServer::kUpdate);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Param("v"), "0");
  EXPECT_EQ(requests[1].Param("v"), "7");
  for (const auto& r : requests) {
    EXPECT_EQ(r.Param("channelId"), kChannel);
    // Two parameters, v and channelId, show that the ampersand in the channel did not split the
    // query.
    EXPECT_EQ(r.ParamCount(), 2u);
  }
}

TEST_F(OperationsBackendTest, WithoutAHostTheUpdateCheckFailsAsTheNetworkWouldAndTheRestStaysQuiet) {
  OperationsBackend::SetBackendHost("");
  OperationsBackend::CheckUpdate();
  ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::Updating; }));
  EXPECT_FALSE(OperationsBackend::netEnabled);
  EXPECT_EQ(OperationsBackend::gameUpdateData, UpdateData{});
  EXPECT_EQ(hooks_.enableAd, std::vector<bool>{false});
  // A run without a backend is a plan, not a failure: one information line, no error.
  int said = 0;
  for (const auto& line : logger_->lines)
    if (line.text.find("no backend host is set") != std::string::npos) {
      ++said;
      EXPECT_EQ(line.level, test::LogLevel::Info) << line.text;
    }
  EXPECT_EQ(said, 1);
  for (const auto& line : console_.lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;

  OperationsBackend::BindTeam();
  ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::BindTeaming; }));
  EXPECT_EQ(hooks_.teams, (std::vector<std::optional<Team>>{std::nullopt}));
  EXPECT_TRUE(server_.Requests().empty());
}

// logLine is checked only for cases that do not bind.
struct TeamCase {
  const char* name;
  ScriptedReply reply;
  bool bound;
  const char* logLine;
};

TEST_F(OperationsBackendTest, TeamBindingStoresAnAcceptedTeamAndOtherwiseFallsBack) {
  const char* accepted =
      R"({"code":0,"team":{"team":"T1","adEnable":"1","invitationCode":{"invitationCode":"TI"}}})";
  // A team is bound when code is 0 and the team is a readable object. Everything else takes the
  // same fallback, whether the backend refused, the reply was unreadable or the request failed.
  // For status 500 the reason follows directly on the message, as in 绑定团队失败HTTP 500.
  const std::vector<TeamCase> cases = {
      {"accepted", ScriptedReply::Json(accepted), true, ""},
      {"refused", ScriptedReply::Json(R"({"code":3})"), false, "新用户uid-9, 绑定团队失败"},
      {"invalid JSON", ScriptedReply::Json("{"), false, "新用户uid-9, 绑定团队失败"},
      {"wrong types", ScriptedReply::Json(R"({"code":0,"team":"T1"})"), false, "新用户uid-9, 绑定团队失败"},
      {"500", ScriptedReply::Status(500), false, "新用户uid-9, 绑定团队失败HTTP 500"},
      {"never ends", ScriptedReply::NeverEnds(), false, "新用户uid-9, 绑定团队失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteData(Keys::AppBindTeam);
    Prefs::DeleteData(Keys::AppBindTeamData);
    hooks_ = {};
    logger_->lines.clear();
    server_.Script(test::BackendTestServer::kTeam, c.reply);

    OperationsBackend::BindTeam();
    // Checked before any frame has run, so the line has to be written by BindTeam itself.
    EXPECT_TRUE(Logged("新用户uid-9, 申请绑定一个团队"));
    EXPECT_TRUE(OperationsBackend::BindTeaming);
    ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::BindTeaming; }));

    // The hook runs exactly once either way; a fallback is told apart by the empty value.
    ASSERT_EQ(hooks_.teams.size(), 1u);
    if (c.bound) {
      ASSERT_TRUE(hooks_.teams[0]);
      EXPECT_EQ(hooks_.teams[0]->team, "T1");
      EXPECT_EQ(Prefs::ReadInt(Keys::AppBindTeam), 1);
      std::string error;
      const auto stored =
          BackendJson::ReadUpdateBindTeamData(Prefs::ReadString(Keys::AppBindTeamData), error);
      ASSERT_TRUE(stored) << error;
      // What was stored must equal what the game was given, or a later start would work with a
      // different team.
      EXPECT_EQ(stored->team, hooks_.teams[0]);
    } else {
      EXPECT_FALSE(hooks_.teams[0]);
      // The flag and the data go together: after a fallback neither may exist.
      EXPECT_FALSE(Prefs::HasData(Keys::AppBindTeam));
      EXPECT_FALSE(Prefs::HasData(Keys::AppBindTeamData));
      EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
    }
    PumpUntilIdle();
  }
  // Covers the requests of all cases above, as the server keeps them for the whole test.
  for (const auto& r : server_.RequestsTo(test::BackendTestServer::kTeam)) {
    EXPECT_EQ(r.Param("action"), "2");
    EXPECT_EQ(r.Param("channelId"), kChannel);
  }
}

// Tells whether the reply replaced the record in memory. A refused reply does so although its
// account is not applied; an unreadable reply or a failed request leaves the earlier record.
enum class Held { Reply, Before };

struct AccountCheckCase {
  const char* name;
  ScriptedReply reply;
  bool applied;  // the account went to ApplyBindAccount
  Held held;     // which record is held afterwards
  const char* logLine;
};

TEST_F(OperationsBackendTest, TheAccountCheckAppliesAnAcceptedAccountAndOtherwiseFallsBack) {
  // The ampersand tests escaping, and the word secret is the marker searched for in the logs at
  // the end.
  const std::string name = "player&secret";
  // "[]" is valid JSON but not an object, so its reason differs from that of broken text. When the
  // request itself fails, the line carries the masked name p*** instead of a reason from the
  // parser.
  const std::vector<AccountCheckCase> cases = {
      {"accepted", ScriptedReply::Json(R"({"code":0,"account":{"account":"player&secret","state":2}})"), true,
       Held::Reply, ""},
      {"refused", ScriptedReply::Json(R"({"code":3})"), false, Held::Reply, "检测账号状态失败...code 3"},
      {"invalid JSON", ScriptedReply::Json("[]"), false, Held::Before,
       "检测账号状态失败...not a JSON object"},
      {"500", ScriptedReply::Status(500), false, Held::Before, "检测账号状态失败...p***"},
      {"slow drip", ScriptedReply::SlowDrip(), false, Held::Before, "检测账号状态失败...p***"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Holds the account with state 1, while the accepted reply says 2, so a replaced record is
    // sure to differ from before.
    HoldAccount(name);
    const auto before = OperationsBackend::gameUpdateAccountData;
    Prefs::DeleteData(Keys::AppBindAccountData);
    hooks_ = {};
    logger_->lines.clear();
    server_.Script(test::BackendTestServer::kAccount, c.reply);

    OperationsBackend::CheckAccountState(name);
    EXPECT_TRUE(Logged("检测账号p***状态..."));
    EXPECT_TRUE(OperationsBackend::CheckingAccountState);
    ASSERT_TRUE(PumpUntil([] { return !OperationsBackend::CheckingAccountState; }));

    // The hook runs once in each case, and without an account when the check fails, so the game is
    // not left waiting.
    ASSERT_EQ(hooks_.accounts.size(), 1u);
    EXPECT_EQ(hooks_.accounts[0].has_value(), c.applied);
    if (c.applied) {
      EXPECT_EQ(hooks_.accounts[0]->state, 2);
      EXPECT_EQ(StoredAccount(), OperationsBackend::gameUpdateAccountData);
    } else {
      // The refused case shows that memory and preferences can differ here: the held record
      // changes, but nothing is written.
      EXPECT_FALSE(Prefs::HasData(Keys::AppBindAccountData));
      EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
    }
    if (c.held == Held::Before) {
      EXPECT_EQ(OperationsBackend::gameUpdateAccountData, before);
    } else {
      EXPECT_NE(OperationsBackend::gameUpdateAccountData, before);
    }
    PumpUntilIdle();
  }
  for (const auto& r : server_.RequestsTo(test::BackendTestServer::kAccount)) {
    EXPECT_EQ(r.Param("action"), "1");
    EXPECT_EQ(r.Param("account"), name) << "the name reaches the backend as one value";
    // The three are action, account and channelId; a fourth would mean that the name was split at
    // its ampersand.
    EXPECT_EQ(r.ParamCount(), 3u);
  }
  EXPECT_FALSE(AnyLineContains("secret")) << "account names are never logged";
}

// message is compared in full, as it is the text handed to the popup.
struct BindCase {
  const char* name;
  ScriptedReply reply;
  bool success;
  std::string message;
};

TEST_F(OperationsBackendTest, AccountBindingTellsThePopupHowItEnded) {
  // Code -2 means the bindings are used up and code 5 reports a missing account. An unreadable
  // reply, a failed request and a code 0 without an account share the message that the lookup
  // failed. The chunked 10 MB reply announces no length, so it cannot be turned away by its header
  // and has to be stopped while it arrives.
  const std::vector<BindCase> cases = {
      {"accepted", ScriptedReply::Json(R"({"code":0,"account":{"account":"bob1","state":1}})"), true,
       "绑定成功"},
      {"no bindings left", ScriptedReply::Json(R"({"code":-2})"), false, "绑定失败：绑定次数用完了"},
      {"no such account", ScriptedReply::Json(R"({"code":5})"), false, "绑定失败：账号不存在"},
      {"accepted without an account", ScriptedReply::Json(R"({"code":0})"), false, "绑定失败：账号查询失败"},
      {"invalid JSON", ScriptedReply::Json("{\"code\":0,\"account\":"), false, "绑定失败：账号查询失败"},
      {"wrong types", ScriptedReply::Json(R"({"code":[0]})"), false, "绑定失败：账号查询失败"},
      {"500", ScriptedReply::Status(500), false, "绑定失败：账号查询失败"},
      {"never ends", ScriptedReply::NeverEnds(), false, "绑定失败：账号查询失败"},
      {"10 MB", ScriptedReply::HugeChunked(10 << 20), false, "绑定失败：账号查询失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OperationsBackend::gameUpdateAccountData.reset();
    Prefs::DeleteData(Keys::AppBindAccount);
    Prefs::DeleteData(Keys::AppBindAccountData);
    hooks_ = {};
    server_.Script(test::BackendTestServer::kAccount, c.reply);

    // Serves as the end signal too: the wait runs until the callback has filled it.
    std::optional<BindAccountResult> result;
    OperationsBackend::BindAccount("bob1", [&result](const BindAccountResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->success, c.success);
    EXPECT_EQ(result->message, c.message);
    EXPECT_EQ(Prefs::HasData(Keys::AppBindAccount), c.success);
    // The record was reset at the top of the loop, so a value here can only come from this
    // binding.
    EXPECT_EQ(OperationsBackend::gameUpdateAccountData.has_value(), c.success);
    if (!c.success) {
      // A failed binding must leave the running game as it was: no ad switch, no new invitation
      // code and no redrawn limit.
      EXPECT_TRUE(hooks_.enableAd.empty() && hooks_.invitations.empty() && hooks_.refreshes == 0);
    }
    PumpUntilIdle();
  }
  const auto requests = server_.RequestsTo(test::BackendTestServer::kAccount);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].Param("action"), "2");
  EXPECT_EQ(requests[0].Param("account"), "bob1");
}

// adsOn is the value expected in the one SetEnableAd call; banned tells whether SetBan is called
// at all.
struct BoundStateCase {
  int state;
  bool adsOn;
  bool banned;
};

TEST_F(OperationsBackendTest, AnAcceptedBindingSwitchesToTheAccountsCodeAndDrawsANewAllowance) {
  // State 1 turns ads on. State 2 turns them off and bans. The unknown state 7 turns them off
  // without a ban, so ads need exactly the good state while a ban needs exactly the banned one.
  const std::vector<BoundStateCase> cases = {{1, true, false}, {2, false, true}, {7, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    hooks_ = {};
    // Leftovers of an earlier allowance, put there so that the reset to "" and -1 can be seen.
    Prefs::WriteData(Keys::AppRVCurPool, "1,2,3");
    Prefs::WriteData(Keys::AppRVLeftTimes, 4);
    server_.Script(
        test::BackendTestServer::kAccount,
        ScriptedReply::Json(R"({"code":0,"account":{"account":"bob1","state":)" + std::to_string(c.state) +
                            R"(,"invitationCode":{"invitationCode":"AI","lowerLimit":3}}})"));
    std::optional<BindAccountResult> result;
    OperationsBackend::BindAccount("bob1", [&result](const BindAccountResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->success);

    EXPECT_EQ(Prefs::ReadInt(Keys::AppBindAccount), 1);
    EXPECT_EQ(StoredAccount(), OperationsBackend::gameUpdateAccountData);
    ASSERT_EQ(hooks_.invitations.size(), 1u);
    ASSERT_TRUE(hooks_.invitations[0]);
    // The whole code record reaches AddInvitation, limits included, while SetActiveInvitation gets
    // just the code text AI.
    EXPECT_EQ(hooks_.invitations[0]->lowerLimit, 3);
    EXPECT_EQ(hooks_.activeInvitations, std::vector<std::string>{"AI"});
    EXPECT_EQ(hooks_.enableAd, std::vector<bool>{c.adsOn});
    EXPECT_EQ(hooks_.ban, c.banned ? std::vector<bool>{true} : std::vector<bool>{});
    // The fallback "unset" tells a pool that was cleared from one whose entry was deleted.
    EXPECT_EQ(Prefs::ReadString(Keys::AppRVCurPool, "unset"), "");
    EXPECT_EQ(Prefs::ReadInt(Keys::AppRVLeftTimes), -1);
    EXPECT_EQ(hooks_.refreshes, 1);
  }
}

// The fixture has reset the client and no account is held, so there is no name to report under.
TEST_F(OperationsBackendTest, WithoutABoundAccountNoReportIsSent) {
  OperationsBackend::SendBanReport();
  OperationsBackend::SendViewAdReport();
  OperationsBackend::Send20001Report();
  EXPECT_FALSE(WebRequestWrapper::HasInstance() && WebRequestWrapper::Instance()->RequestsInFlight() > 0);
  // A few frames give a request that was wrongly queued the chance to reach the server before the
  // list is checked.
  test::RunFrames(engine_, 5);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(hooks_.ban.empty());
  // A report that was never due must not be counted for resending either.
  EXPECT_EQ(RetryService::Instance()->m_retryData, RetryData{});
}

struct ReportCase {
  const char* name;
  // A plain function pointer is enough because the senders are static.
  void (*send)();
  std::string action;
  ScriptedReply reply;
  // In the order ban, 20001, view-ad, which is not the order of the actions 3, 4 and 5.
  RetryData retries;  // what is left to resend afterwards
};

TEST_F(OperationsBackendTest, FailedReportsAreCountedForResending) {
  const auto accepted = ScriptedReply::Json(R"({"code":0})");
  const auto refused = ScriptedReply::Json(R"({"code":1})");
  // A ban report is counted after any failure, whether refused, unreadable or lost on the network.
  // View-ad and 20001 reports are counted when the network fails but not when the backend refuses
  // them. So a refused ban gives {1, 0, 0}, a refused view-ad stays at zero and a timed-out one
  // gives {0, 0, 1}.
  const std::vector<ReportCase> cases = {
      {"ban accepted", &OperationsBackend::SendBanReport, "3", accepted, {}},
      {"ban refused", &OperationsBackend::SendBanReport, "3", refused, {1, 0, 0}},
      {"ban unreadable", &OperationsBackend::SendBanReport, "3", ScriptedReply::Json("oops"), {1, 0, 0}},
      {"ban network", &OperationsBackend::SendBanReport, "3", ScriptedReply::Status(502), {1, 0, 0}},
      {"view-ad refused", &OperationsBackend::SendViewAdReport, "4", refused, {}},
      {"view-ad network", &OperationsBackend::SendViewAdReport, "4", ScriptedReply::NeverEnds(), {0, 0, 1}},
      {"20001 refused", &OperationsBackend::Send20001Report, "5", refused, {}},
      {"20001 network", &OperationsBackend::Send20001Report, "5", ScriptedReply::Status(500), {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoldAccount("reporter");
    // The counters add up, so without this a case would see the failures of those before it.
    RetryService::Instance()->m_retryData = {};
    const std::size_t before = server_.RequestsTo(test::BackendTestServer::kAccount).size();
    server_.Script(test::BackendTestServer::kAccount, c.reply);

    c.send();
    // Reports have no flag or callback to wait for, so the end of the traffic is the signal.
    ASSERT_TRUE(PumpUntilIdle());
    const auto requests = server_.RequestsTo(test::BackendTestServer::kAccount);
    // Exactly one more request: the failed report is counted for later and not sent again right
    // away.
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().Param("action"), c.action);
    EXPECT_EQ(requests.back().Param("account"), "reporter");
    EXPECT_EQ(requests.back().Param("channelId"), kChannel);
    EXPECT_EQ(RetryService::Instance()->m_retryData, c.retries);
  }
}

TEST_F(OperationsBackendTest, ABanReportBansTheAccountBeforeItIsSent) {
  HoldAccount("reporter", 1);
  // With a reply that never comes, the ban below cannot be the result of an answer.
  server_.Script(test::BackendTestServer::kAccount, ScriptedReply::NeverEnds());
  OperationsBackend::SendBanReport();
  // No frame has run yet, so the state must change inside SendBanReport itself.
  EXPECT_EQ(OperationsBackend::gameUpdateAccountData->account->state, Account::STATE_BANNED);
  const auto stored = StoredAccount();
  ASSERT_TRUE(stored && stored->account);
  // The ban is stored as well, so it is on record even if the game closes before the report gets
  // through.
  EXPECT_EQ(stored->account->state, Account::STATE_BANNED);
  EXPECT_EQ(hooks_.enableAd, std::vector<bool>{false});
  EXPECT_EQ(hooks_.ban, std::vector<bool>{true});
  // Lets the open request run into its time-out before the fixture is torn down.
  PumpUntilIdle();
}

}  // namespace
