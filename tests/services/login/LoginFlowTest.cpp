// The login flow of the game's start-up through the real services against the stand-in backend: which
// requests go out, what the ad strategy ends with, how the SDK login is made, and that the flow always ends.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/backend/BackendJson.h"
#include "tests/services/login/LoginFlowFixture.h"

namespace login_test {
namespace {

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using test::BackendTestServer;
using test::ScriptedReply;
using Permission = engine::RuntimePermissions::Answer;

// The standalone device's version code: the one a record must name to put this build under review.
constexpr int kThisVersion = 1000;

// A number put into the preferences before the flow starts, as if an earlier run had saved it. The
// key is only a view, so it must point at text that outlives the case, such as the PrefsDefine
// constants.
struct StoredInt {
  std::string_view key;
  int value;
};
// The text counterpart of StoredInt. It owns its value because the records are assembled at run
// time.
struct StoredText {
  std::string_view key;
  std::string value;
};

// One start-up: what is stored and scripted beforehand, then what must be seen afterwards. The
// defaults of the second half describe a flow with the network up, no team or account request, no
// code in force and no ads, so a case lists just its differences from that. A field left out is
// still checked.
struct FlowCase {
  const char* name = "";
  bool offline = false;
  bool realNameDefine = false;
  std::vector<StoredInt> storedInts;
  std::vector<StoredText> storedTexts;
  // Replies of the backend; an empty host makes the backend unreachable.
  std::optional<ScriptedReply> update;
  // A reply may be scripted even where no request is expected; the request counts then show that
  // it was left unused.
  std::optional<ScriptedReply> team;
  std::optional<ScriptedReply> account;
  // Replaces the host that the fixture's SetUp chose, so the test server must not receive a single
  // request.
  bool unreachable = false;
  // Without a value no scripted permission backend is installed, and the test expects no
  // permission request.
  std::optional<Permission> permission;

  // What the flow should have done.
  std::string sentVersion;
  // Checked exactly, so a repeated binding fails just as a missing one does.
  std::size_t teamRequests = 0;
  std::string checkedAccount;  // "" = no account request
  std::string activeInvitation;
  bool adEnable = false;
  bool ban = false;
  bool realNameLogin = false;
  bool netEnabled = true;
  int allowance = 0;  // drawn after login from the code in force (0 without one)
  bool permissionAsked = false;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }

// Version "7" agrees with the AppVersion 7 stored next to this record in the second-start case.
const std::string kStoredRecord = reply::Update(1, "INV-STORED", "1", 0, "7");
const std::string kStoredTeam = reply::Team(0, "INV-TEAM", "1");
// The name in here is what the account check must send, and state 1 is the state that leaves ads
// on.
const std::string kStoredAccount = reply::Account(0, "acct-one", 1, "INV-ACCT");

// The approval version 999 used in most cases differs from kThisVersion, 1000, so those builds are
// not under review. Codes made by the reply helpers have the lower and upper limit both at 5,
// which leaves 5 as the one possible allowance and keeps the draw predictable.
std::vector<FlowCase> FlowCases() {
  std::vector<FlowCase> cases;
  {
    FlowCase c;
    c.name = "FirstStartBindsATeam";
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1"));
    // Nothing is stored, so the version sent is 0. The team's code then takes precedence over the
    // one in the update record.
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-TEAM";
    c.adEnable = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "ATeamThatTurnsAdsOff";
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    // The team's "0" wins over the "1" of the update record. The allowance is still 5, because it
    // is drawn from the code in force whether or not ads are on.
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "0"));
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-TEAM";
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "AFailedTeamBindingFallsBackToTheUpdateRecord";
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    // A non-zero code without a team counts as a failed binding. The request was made, so one is
    // still expected, but the update record's code and ad setting stay in force.
    c.team = ScriptedReply::Json(R"({"code":3})");
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-UPD";
    c.adEnable = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "SecondStartUsesTheStoredBindingAndRecord";
    // The stored version 7 has to turn up in the update request, and the binding flag has to keep
    // the team request from going out.
    c.storedInts = {{PrefsDefine::AutoLogin, 1}, {PrefsDefine::AppVersion, 7}, {PrefsDefine::AppBindTeam, 1}};
    c.storedTexts = {{PrefsDefine::AppData, kStoredRecord}, {PrefsDefine::AppBindTeamData, kStoredTeam}};
    // No valid record this time: the stored one is in force.
    c.update = ScriptedReply::Json(R"({"code":0})");
    // Different from the stored team in both code and ad setting, so using it by mistake would
    // change two checked results.
    c.team = ScriptedReply::Json(reply::Team(0, "INV-OTHER", "0"));
    c.sentVersion = "7";
    c.teamRequests = 0;
    c.activeInvitation = "INV-TEAM";
    c.adEnable = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "TheVersionUnderReviewLogsInWithRealNamesAndShowsNoAds";
    // Naming exactly this build's version is what triggers the review rules: ads are off although
    // update and team both say "1", and the login asks for real names although the define is off.
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", kThisVersion));
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1"));
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-TEAM";
    c.adEnable = false;
    c.realNameLogin = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "AnotherVersionFollowsTheRealNameDefine";
    c.realNameDefine = true;
    // One above this build, 1001 against 1000, so the review rules do not apply. Ads stay on, and
    // the real-name login comes from the define alone.
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", kThisVersion + 1));
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1"));
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-TEAM";
    c.adEnable = true;
    c.realNameLogin = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "ABackendErrorSkipsTheBindingAndKeepsAdsOff";
    // A failed update check clears netEnabled, which leaves out the binding too. The scripted team
    // reply must therefore stay unused, and without a code in force the allowance is 0.
    c.update = ScriptedReply::Status(503, "busy");
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1"));
    c.sentVersion = "0";
    c.netEnabled = false;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "AnUnreachableBackendStillLetsThePlayerIn";
    c.storedInts = {{PrefsDefine::AutoLogin, 1}};
    // The outcome matches the 503 case, but the failure is in the connection and not in a reply.
    // No sent version is given because there is no request to read it from.
    c.unreachable = true;
    c.netEnabled = false;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "TheOfflineEditionChecksTheBoundAccount";
    // This edition checks a bound account instead of binding a team, so the team count stays at
    // its default of 0. The account's code takes precedence over INV-UPD.
    c.offline = true;
    c.storedInts = {{PrefsDefine::AppBindAccount, 1}};
    c.storedTexts = {{PrefsDefine::AppBindAccountData, kStoredAccount}};
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    c.account = ScriptedReply::Json(reply::Account(0, "acct-one", 1, "INV-ACCT"));
    c.sentVersion = "0";
    c.checkedAccount = "acct-one";
    c.activeInvitation = "INV-ACCT";
    c.adEnable = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "ABannedAccountTurnsAdsOffAndSetsTheBan";
    c.offline = true;
    c.storedInts = {{PrefsDefine::AppBindAccount, 1}};
    c.storedTexts = {{PrefsDefine::AppBindAccountData, kStoredAccount}};
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    // The stored account has state 1 and the reply has state 2, so the ban can come only from the
    // fresh answer. The account's code is still the active one.
    c.account = ScriptedReply::Json(reply::Account(0, "acct-one", 2, "INV-ACCT"));
    c.sentVersion = "0";
    c.checkedAccount = "acct-one";
    c.activeInvitation = "INV-ACCT";
    c.ban = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "AnAccountOfABackendWithAdsOffShowsNoAds";
    c.offline = true;
    c.storedInts = {{PrefsDefine::AppBindAccount, 1}};
    c.storedTexts = {{PrefsDefine::AppBindAccountData, kStoredAccount}};
    // A healthy account does not turn ads back on when the update record has them off, and ads
    // being off must not be taken for a ban.
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "0", 999));
    c.account = ScriptedReply::Json(reply::Account(0, "acct-one", 1, "INV-ACCT"));
    c.sentVersion = "0";
    c.checkedAccount = "acct-one";
    c.activeInvitation = "INV-ACCT";
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "TheOfflineEditionWithoutAnAccountAsksNothing";
    c.offline = true;
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    // With no stored binding there is no name to check, so this reply must stay unused and the
    // update record's code remains active.
    c.account = ScriptedReply::Json(reply::Account(0, "acct-one", 1, "INV-ACCT"));
    c.sentVersion = "0";
    c.activeInvitation = "INV-UPD";
    c.adEnable = true;
    c.allowance = 5;
    cases.push_back(c);
  }
  {
    FlowCase c;
    c.name = "ADeniedPermissionRequestDoesNotStopTheLogin";
    c.update = ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999));
    c.team = ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1"));
    // The refusal must be remembered under DenyPermissionKey, while every other result equals that
    // of the first-start case.
    c.permission = Permission::DeniedDontAskAgain;
    c.sentVersion = "0";
    c.teamRequests = 1;
    c.activeInvitation = "INV-TEAM";
    c.adEnable = true;
    c.allowance = 5;
    c.permissionAsked = true;
    cases.push_back(c);
  }
  return cases;
}

// The fixture already derives from the GoogleTest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second copy of that base.
class LoginFlowTest : public LoginFlowFixture, public ::testing::WithParamInterface<FlowCase> {};

// Defines, preferences, scripted replies, host and permission backend are all set before the login
// starts, because the flow reads them along the way. Afterwards the requests are checked first,
// then the resulting state, then the order of the steps.
TEST_P(LoginFlowTest, TheFlowEndsWithTheBackendsRecordsApplied) {
  const FlowCase& c = GetParam();
  WriteDefines(c.offline, c.realNameDefine);
  for (const StoredInt& entry : c.storedInts) PrefsDataManager::WriteData(entry.key, entry.value);
  for (const StoredText& entry : c.storedTexts) PrefsDataManager::WriteData(entry.key, entry.value);
  if (c.update) server.Script(BackendTestServer::kUpdate, *c.update);
  if (c.team) server.Script(BackendTestServer::kTeam, *c.team);
  if (c.account) server.Script(BackendTestServer::kAccount, *c.account);
  // Nothing listens on port 1 of this machine.
  if (c.unreachable) OperationsBackend::SetBackendHost("http://127.0.0.1:1");
  // Shared with the scripted backend so that the requests it recorded can be counted at the end.
  // When it is not installed, its list simply stays empty.
  auto permissions = std::make_shared<engine::RuntimePermissions::Script>();
  if (c.permission) {
    permissions->answer = *c.permission;
    engine::RuntimePermissions::SetBackend(engine::RuntimePermissions::Scripted(permissions));
  }

  // Fatal, because the later checks need a running loader; the next one stops the test if the flow
  // does not end within kMaxFrames.
  ASSERT_NE(StartLoginInMain(), nullptr);
  ASSERT_TRUE(RunFlow()) << "the overlay never went; last step: "
                         << (StepLines().empty() ? "none" : StepLines().back());

  const auto updates = server.RequestsTo(BackendTestServer::kUpdate);
  if (c.unreachable) {
    EXPECT_TRUE(server.Requests().empty());
  } else {
    // Fatal because the first element is read right after. Exactly one also means that the update
    // check was not repeated.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Param("v"), c.sentVersion);
    EXPECT_EQ(updates[0].Param("channelId"), "28") << "the standalone SDK's channel";
  }
  const auto teams = server.RequestsTo(BackendTestServer::kTeam);
  ASSERT_EQ(teams.size(), c.teamRequests);
  for (const auto& request : teams) EXPECT_EQ(request.Param("action"), "2");
  const auto accounts = server.RequestsTo(BackendTestServer::kAccount);
  if (c.checkedAccount.empty()) {
    EXPECT_TRUE(accounts.empty());
  } else {
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].Param("action"), "1");
    EXPECT_EQ(accounts[0].Param("account"), c.checkedAccount);
  }

  EXPECT_EQ(Strategy().m_activeInvitationData.invitationCode, c.activeInvitation);
  EXPECT_EQ(Strategy().AdEnable(), c.adEnable);
  EXPECT_EQ(Strategy().IsBan(), c.ban);
  EXPECT_EQ(Strategy().m_nLeftRVTimes, c.allowance);
  EXPECT_EQ(loader->netEnabled, c.netEnabled);
  // Has to stop the test when the list is empty, since its first entry is read next.
  ASSERT_EQ(logins.size(), 1u) << "one SDK login, answered at once by the standalone SDK";
  EXPECT_EQ(logins[0].realName, c.realNameLogin);
  EXPECT_EQ(SceneLoader::AutoLoginWithRealName, c.realNameLogin);

  // The entries stand in the order they are logged, so step 7 comes before step 6 on purpose. Step
  // 4 is logged whenever the network is up, even if no team request goes out; without the network
  // steps 3 and 4 are both absent. The texts are compared literally, including the wide comma.
  const std::vector<std::string> expectedSteps =
      c.netEnabled ? std::vector<std::string>{"1、LoadData",      "2、CheckUpdate", "3、ApplyUpdate",
                                              "4、ApplyBindTeam", "5、ShowLogin",   "7、ProcessAfterLogin",
                                              "6、ShowSplash"}
                   : std::vector<std::string>{"1、LoadData", "2、CheckUpdate", "5、ShowLogin",
                                              "7、ProcessAfterLogin", "6、ShowSplash"};
  EXPECT_EQ(StepLines(), expectedSteps);
  EXPECT_TRUE(engine::ScreenSleep::NeverSleep()) << "the screen stays on after login";
  // Holds for every case, whether or not the flag was stored before the start.
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AutoLogin, 0), 1);
  EXPECT_EQ(permissions->requests.size(), c.permissionAsked ? 1u : 0u);
  EXPECT_EQ(engine::Preferences().GetInt(SceneLoader::DenyPermissionKey, 0), c.permissionAsked ? 1 : 0);
}

// The case name becomes part of the test name, so it must be unique, not empty and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Flows, LoginFlowTest, ::testing::ValuesIn(FlowCases()),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// Checks what a first start leaves behind: the flag, version and team text are the same entries
// that the second-start case begins with.
TEST_F(LoginFlowFixture, AFirstTeamBindingIsStoredAndNotAskedForAgain) {
  server.Script(BackendTestServer::kUpdate, ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999, "12")));
  server.Script(BackendTestServer::kTeam, ScriptedReply::Json(reply::Team(0, "INV-TEAM", "1")));
  ASSERT_NE(StartLoginInMain(), nullptr);
  ASSERT_TRUE(RunFlow());

  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppVersion, 0), 12);
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppBindTeam, 0), 1);
  std::string error;
  // Read back through the backend's own JSON reader, so the check does not depend on how the
  // stored text is laid out.
  const auto stored = Orvane::Framework::Update::BackendJson::ReadUpdateBindTeamData(
      PrefsDataManager::ReadString(PrefsDefine::AppBindTeamData, ""), error);
  ASSERT_TRUE(stored && stored->team) << error;
  ASSERT_TRUE(stored->team->invitationCode);
  EXPECT_EQ(stored->team->invitationCode->invitationCode, "INV-TEAM");
}

// Failed account reports were counted in an earlier run; after login they go out again, one kind per
// check, view-ad first, then 20001, then the ban, each with its count.
TEST_F(LoginFlowFixture, TheRetryServiceResendsViewAdThen20001ThenTheBan) {
  // The offline edition together with the stored account gives the resends an account to name.
  WriteDefines(true, false);
  PrefsDataManager::WriteData(PrefsDefine::AutoLogin, 1);
  PrefsDataManager::WriteData(PrefsDefine::AppBindAccount, 1);
  PrefsDataManager::WriteData(PrefsDefine::AppBindAccountData, kStoredAccount);
  // The three counts differ, so the num of each resend shows which kind it belongs to: 1 for the
  // ban, 2 for 20001 and 3 for view-ad.
  PrefsDataManager::WriteData(PrefsDefine::AppRetryData,
                              std::string(R"({"retryBanNum":1,"retry20001Num":2,"retryViewAdNum":3})"));
  server.Script(BackendTestServer::kUpdate, ScriptedReply::Json(reply::Update(1, "INV-UPD", "1", 999)));
  // The check's reply; its code 0 also accepts every resend.
  server.Script(BackendTestServer::kAccount,
                ScriptedReply::Json(reply::Account(0, "acct-one", 1, "INV-ACCT")));

  ASSERT_NE(StartLoginInMain(), nullptr);
  ASSERT_TRUE(RunFlow());
  EXPECT_TRUE(Strategy().AdEnable());
  // The account check of the login goes to the same address with action 1, so resends are picked
  // out by action 6.
  auto resends = [this] {
    std::vector<test::ReceivedRequest> out;
    for (const auto& request : server.RequestsTo(BackendTestServer::kAccount))
      if (request.Param("action") == "6") out.push_back(request);
    return out;
  };
  // Seeing the third request at the server is not enough: the client may not have handled the
  // reply yet. The ban count falling to 0 shows that it has. Three resends at 450 frames apart fit
  // well within the 3000 frames allowed.
  ASSERT_TRUE(PumpUntil(
      [&] { return resends().size() >= 3 && RetryService::Instance()->m_retryData.retryBanNum == 0; }));
  // Lets a resend still under way finish, so that the list read next is complete and a surplus one
  // would be counted.
  PumpUntil([] { return !RetryService::Instance()->ResendInFlight(); });

  struct Sent {
    std::string type;
    std::string num;
  };
  // In sending order: view-ad is type 2 with its count 3, 20001 is type 3 with 2, and the ban is
  // type 1 with 1.
  const std::vector<Sent> expected = {{"2", "3"}, {"3", "2"}, {"1", "1"}};
  const auto sent = resends();
  ASSERT_EQ(sent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("resend " + std::to_string(i + 1));
    EXPECT_EQ(sent[i].Param("type"), expected[i].type);
    EXPECT_EQ(sent[i].Param("num"), expected[i].num);
    EXPECT_EQ(sent[i].Param("account"), "acct-one");
  }
  const auto& counts = RetryService::Instance()->m_retryData;
  EXPECT_EQ(counts.retryViewAdNum, 0);
  EXPECT_EQ(counts.retry20001Num, 0);
  EXPECT_EQ(counts.retryBanNum, 0);
  // The accepted ban resend bans the held account.
  EXPECT_TRUE(Strategy().IsBan());
  // Ads were on right after the login, so this change comes from the resends.
  EXPECT_FALSE(Strategy().AdEnable());
  ASSERT_TRUE(OperationsBackend::HasHeldAccount());
  // The scripted reply carries state 1 each time, so the 2 is set on the client when the ban
  // resend is accepted.
  EXPECT_EQ(OperationsBackend::gameUpdateAccountData->account->state, 2);
}

}  // namespace
}  // namespace login_test
