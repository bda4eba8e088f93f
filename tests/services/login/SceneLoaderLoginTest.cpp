// The login sequence of the overlay: its steps, the login screen's controls, permissions, the splash ad
// and the flags other parts of the game wait on.

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/device/Device.h"
#include "framework/event/AdEvent.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "tests/services/login/SceneLoaderFixture.h"

namespace login_test {
namespace {

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::Event::AdEvent;

// Long enough for the defines file, the login and its 0.02 s retry.
constexpr int kLoginFrames = 60;

// Stores the flag that lets the sequence log in without a press of the login button. It has to be
// written before StartLogin, and after FreshCase in the table tests, because FreshCase deletes all
// preferences.
void StoreAutoLogin() { PrefsDataManager::WriteData(PrefsDefine::AutoLogin, 1); }

// Automatic login is stored on purpose, so the button cannot be what holds the login back. The
// scene change and 60 frames alone neither clear Initializing nor start the sequence;
// StartLoginInMain does both by hand for the other tests.
TEST_F(SceneLoaderFixture, InitializingHoldsUntilTheTowerStandsAndNothingLogsInBeforeStartLogin) {
  EXPECT_TRUE(SceneLoader::Initializing);
  EXPECT_FALSE(SceneLoader::UserLogin);
  StoreAutoLogin();
  ASSERT_NE(OpenStartup(), nullptr);
  engine.world().LoadScene(1);
  Frames(kLoginFrames);
  EXPECT_TRUE(SceneLoader::Initializing);
  EXPECT_FALSE(SceneLoader::UserLogin);
  EXPECT_TRUE(logins.empty());
  EXPECT_TRUE(StepLines().empty());
  EXPECT_TRUE(SceneLoader::OverlayActive());
}

// Follows the shortest complete run: automatic login, no backend and no splash ad. The overlay is
// deactivated and not destroyed, which is why its fields can still be read after it has gone.
TEST_F(SceneLoaderFixture, ASecondStartLogsInWithoutTheButtonAndTheOverlayGoes) {
  StoreAutoLogin();
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->slider->gameObject()->activeSelf()) << "StartLogin hides the bar";
  ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0);
  // UserLogin turns true inside the login answer, before the sequence has ended. Two more frames
  // let the remaining steps run and the overlay go.
  Frames(2);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_FALSE(logins[0].realName) << "the desktop defines ask for no real-name login";
  EXPECT_FALSE(Shown(overlay->gameLogin));
  EXPECT_FALSE(Shown(overlay->gameCheck));
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "no splash ad: the overlay goes right after login";
  EXPECT_FALSE(SceneLoader::OverlayActive());
  EXPECT_FALSE(overlay->netEnabled) << "without a backend the update check fails on the network";
  // Without an answer from the backend the apply, bind and review steps are skipped.
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"1、LoadData", "2、CheckUpdate", "5、ShowLogin",
                                                   "7、ProcessAfterLogin", "6、ShowSplash"}));
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AutoLogin, 0), 1);
  // The default given here is the opposite of the expected value, so the check fails if the login
  // never wrote the key.
  EXPECT_EQ(PrefsDataManager::ReadInt(PrefsDefine::AppFirstLogin, 1), 0);
}

// With no stored automatic login the sequence gets as far as step 5 and stays there, showing the
// login screen and the agreement box, for as long as nobody presses the button.
TEST_F(SceneLoaderFixture, AFirstStartWaitsForTheLoginButton) {
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  Frames(kLoginFrames);
  EXPECT_TRUE(Shown(overlay->gameLogin));
  EXPECT_TRUE(Shown(overlay->gameCheck));
  EXPECT_TRUE(logins.empty());
  EXPECT_FALSE(SceneLoader::UserLogin);
  EXPECT_TRUE(SceneLoader::OverlayActive());
  EXPECT_EQ(StepLines().back(), "5、ShowLogin");
}

TEST_F(SceneLoaderFixture, TheLoginButtonWithoutTheAgreementOpensTheConfirmDialog) {
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  Frames(kLoginFrames);
  // Invoking the click handler runs it directly, so its effect can be checked without running a
  // frame.
  overlay->buttonLogin->onClick().Invoke();
  EXPECT_TRUE(Shown(overlay->gameConfirm));
  EXPECT_TRUE(logins.empty()) << "no SDK login without the agreement";
  EXPECT_TRUE(Shown(overlay->gameLogin));

  overlay->buttonCancel->onClick().Invoke();
  EXPECT_FALSE(Shown(overlay->gameConfirm));
  EXPECT_FALSE(overlay->toggle->isOn()) << "cancelling ticks nothing";
  // A login after the dialog comes with a delay of 0.02 s, about one frame. Five frames are enough
  // to catch one that was started in spite of the cancel.
  Frames(5);
  EXPECT_TRUE(logins.empty());
}

// Goes from the confirm dialog to the finished login. Accepting ticks the box and closes the
// dialog at once, but the SDK call comes in a later frame, so the checks before and after
// FramesUntil see different states.
TEST_F(SceneLoaderFixture, AcceptingTheAgreementTicksTheBoxAndLogsInAMomentLater) {
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  Frames(kLoginFrames);
  overlay->buttonLogin->onClick().Invoke();
  ASSERT_TRUE(Shown(overlay->gameConfirm));

  const int accepted = frame;
  overlay->buttonAgree->onClick().Invoke();
  EXPECT_TRUE(overlay->toggle->isOn());
  EXPECT_FALSE(Shown(overlay->gameConfirm));
  EXPECT_TRUE(logins.empty()) << "the login waits its moment";
  // The lower bound of 1 means that at least one frame passed before the login, and the limit of
  // 10 ends the wait early if it never comes.
  ASSERT_GE(FramesUntil([&] { return !logins.empty(); }, 10), 1);
  // The login step records the frame counter before Frame() raises it. A login during the first
  // frame after accepting therefore gives a difference of 0, and one during the second gives 1.
  EXPECT_LE(logins[0].frame - accepted, 2) << "0.02 s is one frame at 45 frames per second";
  // The recorded login step raises its answer within the same call, so the flag is already set
  // when the call shows up in the list.
  EXPECT_TRUE(SceneLoader::UserLogin);
  EXPECT_FALSE(Shown(overlay->gameLogin));
  EXPECT_FALSE(Shown(overlay->gameCheck));
  Frames(3);
  EXPECT_FALSE(SceneLoader::OverlayActive());
}

// No frame runs between the click and the checks: with the box ticked, the SDK call and its answer
// both happen inside the click handler, without the delay that follows the confirm dialog.
TEST_F(SceneLoaderFixture, ATickedBoxLogsInAtOnceWithTheButton) {
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  Frames(kLoginFrames);
  overlay->toggle->SetIsOn(true);
  overlay->buttonLogin->onClick().Invoke();
  EXPECT_EQ(logins.size(), 1u);
  EXPECT_FALSE(Shown(overlay->gameConfirm));
  EXPECT_TRUE(SceneLoader::UserLogin);
}

TEST_F(SceneLoaderFixture, AFailedLoginIsLoggedAndRetriedThroughTheLoginButton) {
  // One state of the agreement box and what the retry makes of it. The number of calls includes
  // the failed first one.
  struct Case {
    const char* name;
    bool ticked;
    bool confirmShown;  // the retry found the box unticked
    std::size_t loginCalls;
  };
  const std::vector<Case> cases = {{"box ticked: the retry logs in", true, false, 2},
                                   {"box unticked: the retry asks for the agreement", false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase();
    // The first call is answered with 1 and each later one with 0. This must follow FreshCase,
    // whose SetUp installs a login that succeeds at once.
    RecordLogins({1, 0});
    StoreAutoLogin();
    SceneLoader* overlay = OpenStartup();
    ASSERT_NE(overlay, nullptr);
    // The box has to be set before the sequence starts. StartLoginInMain would start it before
    // returning, so this test opens the overlay and calls StartLogin itself.
    overlay->toggle->SetIsOn(c.ticked);
    SceneLoader::Initializing = false;
    SceneLoader::StartLogin();
    Frames(kLoginFrames);
    EXPECT_TRUE(Logged(test::LogLevel::Info, "Login Failed:denied"));
    EXPECT_EQ(logins.size(), c.loginCalls);
    EXPECT_EQ(Shown(overlay->gameConfirm), c.confirmShown);
    // Ticked, the retry makes the second call, succeeds and the overlay goes. Unticked, the retry
    // ends at the confirm dialog after one call, so the user is not logged in and the overlay
    // stays.
    EXPECT_EQ(SceneLoader::UserLogin, !c.confirmShown);
    EXPECT_EQ(SceneLoader::OverlayActive(), c.confirmShown);
  }
}

// The overlay listens for the login event, so it has to be open before the event is raised. The
// flag is set to true first, which shows that a payload of the wrong type actively clears it and
// is not merely ignored.
TEST_F(SceneLoaderFixture, ALoginAnswerOfAnotherKindCountsAsNoLogin) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  SceneLoader::UserLogin = true;
  UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_LOGIN, std::string("not a login result"));
  EXPECT_FALSE(SceneLoader::UserLogin);
  UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_LOGIN, SceneLoaderSteps::LoginResult{0, "ok"});
  EXPECT_TRUE(SceneLoader::UserLogin);
}

// Checks how the version under review and the real-name define combine. If the version equals this
// build's code, real name is on and ads are switched off whatever the define says. Otherwise the
// define decides about real name and the ad switch is not called.
TEST_F(SceneLoaderFixture, TheReviewVersionSwitchDecidesRealNameAndAds) {
  const int versionCode = Orvane::Framework::Device::Device::Instance()->GetAppVersionCode();
  struct Case {
    const char* name;
    std::optional<int> approvalVersion;
    bool realNameDefine;
    bool realName;
    std::optional<bool> adSwitch;  // what the step told the ad strategy, if anything
    std::string line;
  };
  const std::string v = std::to_string(versionCode);
  // The last three rows expect no call to the ad switch, although their log line speaks of ads
  // being on. An empty optional tells "not called" apart from "called with true".
  const std::vector<Case> cases = {
      {"this build is under review", versionCode, false, true, false,
       "Version " + v + "：送审版本，开启实名 + 关闭广告"},
      {"under review, whatever the define", versionCode, true, true, false,
       "Version " + v + "：送审版本，开启实名 + 关闭广告"},
      {"another build under review, real-name define on", versionCode + 1, true, true, std::nullopt,
       "Version " + v + "：非送审版本，开启实名 + 开启广告"},
      {"another build under review, real-name define off", versionCode + 1, false, false, std::nullopt,
       "Version " + v + "：非送审版本，关闭实名 + 开启广告"},
      {"no record in force", std::nullopt, false, false, std::nullopt,
       "Version " + v + "：非送审版本，关闭实名 + 开启广告"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase();
    // FreshCase writes a defines file with both flags off, so the case's own file has to be
    // written after it and before the login sequence reads it.
    WriteDefines(false, c.realNameDefine);
    StoreAutoLogin();
    std::optional<bool> adSwitch;
    int updateChecks = 0;
    int applied = 0;
    int bound = 0;
    // The steps below capture this round's counters by reference, so they have to be installed
    // anew for each case. Otherwise they would write to variables of a round that has ended.
    SceneLoaderSteps& steps = SceneLoader::Steps();
    steps.CheckUpdate = [&] { ++updateChecks; };
    // Reporting a working network is what brings in steps 3 and 4, which the run without a backend
    // skips.
    steps.NetEnabled = [] { return true; };
    steps.ApplyUpdate = [&] { ++applied; };
    // The binding finishes three frames after it starts, so the counter shows that the coroutine
    // ran to its end. A lambda coroutine reaches its captures through the closure object, so the
    // step must stay installed until then.
    steps.BindTeamOrAccount = [&]() -> engine::Sequence {
      co_await engine::WaitFrames(3);
      ++bound;
    };
    steps.ApprovalVersion = [&] { return c.approvalVersion; };
    steps.SetEnableAd = [&](bool on) { adSwitch = on; };
    ASSERT_NE(StartLoginInMain(), nullptr);
    ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0);
    Frames(2);
    // Confirms that the case's file is in force; otherwise a wrong real-name result could come
    // from the file and not from the decision under test.
    ASSERT_EQ(Setting::DefineConfigMgr::SupportRealName(), c.realNameDefine) << "the defines file was read";
    EXPECT_EQ(updateChecks, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(SceneLoader::AutoLoginWithRealName, c.realName);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].realName, c.realName);
    EXPECT_EQ(adSwitch, c.adSwitch);
    EXPECT_TRUE(Logged(test::LogLevel::Info, c.line));
    // The numbers are labels and not the running order: step 7 is logged before step 6, because
    // the work after the login comes ahead of the splash ad.
    EXPECT_EQ(StepLines(),
              (std::vector<std::string>{"1、LoadData", "2、CheckUpdate", "3、ApplyUpdate", "4、ApplyBindTeam",
                                        "5、ShowLogin", "7、ProcessAfterLogin", "6、ShowSplash"}));
  }
}

// Two conditions hold the sequence at step 2, and they are released one after the other. Ending
// the update check alone must not let it go on; the login comes once the splash screen has
// finished too. Both steps read the local flags by reference, so changing a flag is enough.
TEST_F(SceneLoaderFixture, TheSequenceWaitsForTheUpdateCheckAndTheSplashScreen) {
  StoreAutoLogin();
  bool updating = true;
  bool splashDone = false;
  SceneLoader::Steps().Updating = [&] { return updating; };
  SceneLoader::Steps().SplashFinished = [&] { return splashDone; };
  ASSERT_NE(StartLoginInMain(), nullptr);
  Frames(kLoginFrames);
  EXPECT_EQ(StepLines().back(), "2、CheckUpdate");
  updating = false;
  Frames(kLoginFrames);
  EXPECT_EQ(StepLines().back(), "2、CheckUpdate") << "the splash screen has not ended";
  EXPECT_TRUE(logins.empty());
  splashDone = true;
  ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0);
  EXPECT_EQ(logins.size(), 1u);
}

TEST_F(SceneLoaderFixture, PermissionsAreAskedOnceAndADenialIsRemembered) {
  using Answer = SceneLoaderSteps::PermissionAnswer;
  // One answer to the permission request and the denial flag expected afterwards. Both kinds of
  // denial store 1, and an earlier denial means that no request is made.
  struct Case {
    const char* name;
    bool deniedBefore;
    std::optional<Answer> answer;  // nothing: no request expected
    int deniedAfter;
  };
  const std::vector<Case> cases = {{"granted", false, Answer::Granted, 0},
                                   {"denied", false, Answer::Denied, 1},
                                   {"denied for good", false, Answer::DeniedDontAskAgain, 1},
                                   {"denied on an earlier start", true, std::nullopt, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase();
    StoreAutoLogin();
    // Written after FreshCase, which would otherwise delete it, and before the sequence starts.
    if (c.deniedBefore) engine::Preferences().SetInt(SceneLoader::DenyPermissionKey, 1);
    std::vector<std::string> asked;
    std::function<void(Answer)> reply;
    SceneLoader::Steps().PermissionsGranted = [](const std::vector<std::string>&) { return false; };
    // The request keeps the callback and does not answer it. That holds the sequence in its
    // waiting state, so the tip and the absence of a login can be checked before the reply is
    // given.
    SceneLoader::Steps().RequestPermissions = [&](const std::vector<std::string>& names,
                                                  std::function<void(Answer)> answer) {
      asked = names;
      reply = std::move(answer);
    };
    SceneLoader* overlay = StartLoginInMain();
    ASSERT_NE(overlay, nullptr);
    Frames(kLoginFrames);
    if (c.answer) {
      EXPECT_EQ(asked, (std::vector<std::string>{
                           "android.permission.READ_PHONE_STATE", "android.permission.ACCESS_WIFI_STATE",
                           "android.permission.ACCESS_NETWORK_STATE", "android.permission.INTERNET"}));
      EXPECT_TRUE(Shown(overlay->gamePermissionTip));
      EXPECT_TRUE(overlay->checkPermission);
      EXPECT_TRUE(logins.empty()) << "the login waits for the answer";
      // Calling an empty std::function throws, so the test stops here if no request was made.
      ASSERT_TRUE(reply);
      reply(*c.answer);
      // The tip is hidden and the waiting flag cleared inside the reply itself, with no frame in
      // between. The login follows in later frames.
      EXPECT_FALSE(Shown(overlay->gamePermissionTip));
      EXPECT_FALSE(overlay->checkPermission);
    } else {
      EXPECT_TRUE(asked.empty()) << "a denial is never asked again";
    }
    ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0) << "a denial does not stop the login";
    // The default of 0 makes a key that was never written count as not denied, which is what the
    // granted case expects.
    EXPECT_EQ(engine::Preferences().GetInt(SceneLoader::DenyPermissionKey, 0), c.deniedAfter);
  }
}

// A splash step that returns true leaves the overlay up after the login. It then goes on the ad's
// finish event and not after a number of frames.
TEST_F(SceneLoaderFixture, ASplashAdKeepsTheOverlayUntilItEnds) {
  StoreAutoLogin();
  int afterLogin = 0;
  SceneLoader::Steps().AfterLogin = [&] { ++afterLogin; };
  SceneLoader::Steps().ShowSplash = [] { return true; };
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0);
  Frames(kLoginFrames);
  EXPECT_EQ(afterLogin, 1);
  EXPECT_TRUE(SceneLoader::OverlayActive());
  UIEventManager::Instance()->RaiseUIEvent(AdEvent::AD_SPlash_Finish);
  EXPECT_FALSE(SceneLoader::OverlayActive());
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  // Once removed it hears no more logins.
  SceneLoader::UserLogin = false;
  // This answer would set the flag if the overlay were still listening, as it does for an open
  // overlay.
  UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_LOGIN, SceneLoaderSteps::LoginResult{0, "ok"});
  EXPECT_FALSE(SceneLoader::UserLogin);
}

// Tries to start the sequence twice more: on the same overlay, and on a new one built after the
// login. Neither may log in again, and the new overlay has to disappear although its sequence logs
// no step.
TEST_F(SceneLoaderFixture, TheSequenceRunsOnceAndNotAfterALoginOfThisProcess) {
  StoreAutoLogin();
  SceneLoader* overlay = StartLoginInMain();
  ASSERT_NE(overlay, nullptr);
  ASSERT_GE(FramesUntil([] { return SceneLoader::UserLogin; }), 0);
  Frames(3);
  SceneLoader::StartLogin();
  Frames(kLoginFrames);
  EXPECT_EQ(logins.size(), 1u);

  // A start-up scene built again after the login only gives way to the game.
  engine.world().LoadScene(0);
  Frames(2);
  // The logger still holds the lines of the first run, so the count is taken here and compared
  // later; an empty list cannot be expected.
  const std::size_t lines = StepLines().size();
  engine.world().LoadScene(1);
  Frame();
  SceneLoader::StartLogin();
  Frames(kLoginFrames);
  EXPECT_EQ(StepLines().size(), lines);
  EXPECT_EQ(logins.size(), 1u);
  EXPECT_FALSE(SceneLoader::OverlayActive());
}

// Scene 1 is loaded directly, so no overlay is ever built. Initializing is cleared first to make
// sure that the lack of an overlay, and not that flag, is what StartLogin meets.
TEST_F(SceneLoaderFixture, StartLoginWithoutAnOverlayDoesNothing) {
  engine.world().LoadScene(1);
  Frame();
  SceneLoader::Initializing = false;
  SceneLoader::StartLogin();
  Frames(kLoginFrames);
  EXPECT_FALSE(SceneLoader::UserLogin);
  EXPECT_TRUE(logins.empty());
  EXPECT_FALSE(SceneLoader::OverlayActive());
  // Passing true widens the search to inactive objects, so an overlay that was created and then
  // hidden would be found as well.
  EXPECT_EQ(engine::World::Current().FindObjectOfType<SceneLoader>(true), nullptr);
}

}  // namespace
}  // namespace login_test
