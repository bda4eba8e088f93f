// The scripted fake plug-in: reading scripts (and refusing wrong ones with
// their line), and the desktop game's phone paths driven by it: answers,
// callbacks per call, start-up callbacks, HostPlugin, and scripts from files.

#include "services/sdk/fake/FakeSDKPlugin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/device/Device.h"
#include "services/sdk/fake/FakePluginScript.h"
#include "tests/services/sdk/SDKFixture.h"

namespace sdk_test {
namespace {

using engine::NativeValue;
using Orvane::Framework::SDK::FakePluginScript;
using Orvane::Framework::SDK::SDKDirector;
using Callback = FakePluginScript::Callback;

// Checks the scripted plug-in from its text to the bus. Parsing turns a script into answers and
// callback lists or into one error with its line; installing the script registers the fake with
// the native bridge, so the facade builds the phone's components. Calls then take their answers
// from the script and queue its callbacks, which arrive when the pending messages are delivered. A
// script has to be installed before the facade exists, because a facade that is already built
// keeps its components.
TEST(FakePluginScriptTest, ReadsEveryKindOfLine) {
  // The lines carry oddities on purpose: a Windows line end, leading and trailing blanks, a second
  // space before a value, and a # inside a callback's text. A # starts a comment only at the
  // beginning of a line, so "a # b" survives.
  const auto parsed = FakePluginScript::Parse(
      "# a comment\n"
      "\n"
      "answer getChannelID int 31\r\n"
      "answer getUid string  player 7 \n"
      "answer getSid string\n"
      "answer isLogin bool true\n"
      "answer HostPlugin.vibrateTime long 5000000000\n"
      "answer ratio double 0.25\n"
      "answer scale float 1.5\n"
      "  on login onLoginResult {\"code\":0, \"sdkMsg\":\"a # b\"}\n"
      "on login DeviceMono.OnDeviceEvent {\"event\":\"x\"}\n"
      "call login 2 onLoginResult {\"code\":-1}\n"
      "call login 2 onLogInfo second\n"
      "start onSDKInitSucceed\n",
      "test");
  // Must hold before the script is dereferenced; on failure the message shows the parser's own
  // error.
  ASSERT_TRUE(parsed.script) << parsed.error;
  const FakePluginScript& s = *parsed.script;
  EXPECT_EQ(s.sdkMethods.at("getChannelID").answer, NativeValue(31));
  // The blanks around the value are dropped but the one inside is kept, giving "player 7". A
  // string answer without a value is valid and gives an empty text, while an int without one is
  // refused.
  EXPECT_EQ(s.sdkMethods.at("getUid").answer, NativeValue("player 7"));
  EXPECT_EQ(s.sdkMethods.at("getSid").answer, NativeValue(""));
  EXPECT_EQ(s.sdkMethods.at("isLogin").answer, NativeValue(true));
  // The HostPlugin. prefix picks the other table and is not part of the key. The number does not
  // fit in 32 bits, so it also shows that long is read at full width.
  EXPECT_EQ(s.hostMethods.at("vibrateTime").answer, NativeValue(std::int64_t{5000000000}));
  EXPECT_EQ(s.sdkMethods.at("ratio").answer, NativeValue(0.25));
  EXPECT_EQ(s.sdkMethods.at("scale").answer, NativeValue(1.5f));
  EXPECT_TRUE(s.usesHostPlugin);
  const auto& login = s.sdkMethods.at("login");
  // A method that only has callbacks carries no answer, which is not the same as an empty one.
  EXPECT_FALSE(login.answer);
  // A callback name without a dot goes to AnySDKMono; with a dot, the part before it names the
  // receiver. The text after the name is kept as written, inner spaces included.
  EXPECT_EQ(login.everyCall,
            (std::vector<Callback>{{"AnySDKMono", "onLoginResult", R"({"code":0, "sdkMsg":"a # b"})"},
                                   {"DeviceMono", "OnDeviceEvent", R"({"event":"x"})"}}));
  ASSERT_EQ(login.byCall.size(), 1u);
  // Keyed by call number, counted from 1. Two lines for the same call add up in file order and do
  // not replace each other.
  EXPECT_EQ(login.byCall.at(2), (std::vector<Callback>{{"AnySDKMono", "onLoginResult", R"({"code":-1})"},
                                                       {"AnySDKMono", "onLogInfo", "second"}}));
  EXPECT_EQ(s.atStart, (std::vector<Callback>{{"AnySDKMono", "onSDKInitSucceed", ""}}));
}

TEST(FakePluginScriptTest, ReadsDelaysInFramesOnEveryKindOfCallbackLine) {
  // The word after counts as a delay only directly before the frame number and the callback name.
  // In the last line its second use follows the name, so it is the text that gets delivered.
  const auto parsed = FakePluginScript::Parse(
      "on loadAndShowAd onAdResult shown\n"
      "on loadAndShowAd after 30 onAdResult rewarded\n"
      "on loadAndShowAd after 30 DeviceMono.OnDeviceEvent also\n"
      "on loadAndShowAd\tafter\t1000000 onAdResult closed late\n"
      "call loadAndShowAd 2 after 0 onAdResult at once\n"
      "call loadAndShowAd 2 onAdResult also at once\n"
      "start after 2 onSDKInitSucceed\n"
      "start after 2 onLogInfo after\n",  // a text may be the word itself
      "t");
  ASSERT_TRUE(parsed.script) << parsed.error;
  const auto& ad = parsed.script->sdkMethods.at("loadAndShowAd");
  // Equal delays are allowed and keep their file order. Tabs separate words as well as spaces do,
  // and 1000000 frames is the longest delay accepted.
  EXPECT_EQ(ad.everyCall, (std::vector<Callback>{{"AnySDKMono", "onAdResult", "shown", 0},
                                                 {"AnySDKMono", "onAdResult", "rewarded", 30},
                                                 {"DeviceMono", "OnDeviceEvent", "also", 30},
                                                 {"AnySDKMono", "onAdResult", "closed late", 1000000}}));
  // A delay of 0 is the same as no delay, so the two lines give callbacks that differ only in
  // their text.
  EXPECT_EQ(ad.byCall.at(2), (std::vector<Callback>{{"AnySDKMono", "onAdResult", "at once", 0},
                                                    {"AnySDKMono", "onAdResult", "also at once", 0}}));
  EXPECT_EQ(parsed.script->atStart, (std::vector<Callback>{{"AnySDKMono", "onSDKInitSucceed", "", 2},
                                                           {"AnySDKMono", "onLogInfo", "after", 2}}));
}

TEST(FakePluginScriptTest, AScriptWithoutHostPluginLinesLeavesTheDeviceAlone) {
  const auto parsed = FakePluginScript::Parse("answer getChannelID int 1\n", "t");
  ASSERT_TRUE(parsed.script);
  // A script turns on the fake HostPlugin only by mentioning it, so one that just answers SDK
  // calls does not change how the device behaves.
  EXPECT_FALSE(parsed.script->usesHostPlugin);
}

TEST(FakePluginScriptTest, WrongLinesAreRefusedWithTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // the start of the error
  };
  // Each text breaks one rule. 2147483648 is one more than the largest 32-bit int. Delays in one
  // list may not shrink, and a line without after counts as 0, so an undelayed callback behind one
  // delayed by 5 frames is refused. Comment lines count towards the line number, hence s.txt:2 in
  // the first row.
  const std::vector<Case> cases = {
      {"unknown keyword", "# x\nanswr login int 1", "s.txt:2: unknown keyword \"answr\""},
      {"answer without a value type", "answer getUid", "s.txt:1: answer needs"},
      {"unknown type", "answer getUid text u", "s.txt:1: unknown answer type \"text\""},
      {"int that is not a number", "answer getChannelID int 3x", "s.txt:1: \"3x\" is not a int"},
      {"int beyond 32 bits", "answer getChannelID int 2147483648", "s.txt:1: \"2147483648\" is not a int"},
      {"int without a value", "answer getChannelID int", "s.txt:1: \"\" is not a int"},
      {"bool that is not true or false", "answer isLogin bool yes", "s.txt:1: \"yes\" is not a bool"},
      {"answered twice", "answer isLogin bool true\nanswer isLogin bool false",
       "s.txt:2: method isLogin is answered twice"},
      {"bad method name", "on log-in onLoginResult {}", "s.txt:1: \"log-in\" is not a method name"},
      {"empty HostPlugin method", "answer HostPlugin. int 1",
       "s.txt:1: \"HostPlugin.\" is not a method name"},
      {"HostPlugin.instance", "answer HostPlugin.instance int 1", "s.txt:1: HostPlugin.instance is answered"},
      {"on without a callback", "on login", "s.txt:1: on needs"},
      {"bad callback name", "on login on-Login {}", "s.txt:1: \"on-Login\" is not a callback name"},
      {"empty receiver", "on login .onLoginResult {}",
       "s.txt:1: callback \".onLoginResult\" has an empty receiver"},
      {"call number zero", "call login 0 onLoginResult {}", "s.txt:1: \"0\" is not a call number"},
      {"call number negative", "call login -1 onLoginResult {}", "s.txt:1: \"-1\" is not a call number"},
      {"call without a callback", "call login 1", "s.txt:1: call needs"},
      {"start without a callback", "start", "s.txt:1: start needs"},
      {"after without frames", "on login after onLoginResult {}", "s.txt:1: after needs a number of frames"},
      {"after with a negative number", "on login after -2 onLoginResult {}",
       "s.txt:1: after needs a number of frames"},
      {"after beyond the longest delay", "call login 1 after 1000001 onLoginResult {}",
       "s.txt:1: after needs a number of frames from 0 to 1000000, not \"1000001\""},
      {"after without a callback", "start after 3", "s.txt:1: after 3 needs a callback"},
      {"a delay shorter than the one before",
       "on login after 5 onLoginResult a\non login after 4 onLogInfo b",
       "s.txt:2: after 4 is shorter than the 5 frames"},
      {"no delay after a delayed callback", "start after 5 onLoginResult a\nstart onLogInfo b",
       "s.txt:2: after 0 is shorter than the 5 frames"},
      {"bad callback name after a delay", "on login after 2 on-Login {}",
       "s.txt:1: \"on-Login\" is not a callback name"},
  };
  for (const auto& c : cases) {
    const auto parsed = FakePluginScript::Parse(c.text, "s.txt");
    EXPECT_FALSE(parsed.script) << c.name;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the rest of the message is free to change.
    EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.name << ": " << parsed.error;
  }
  // One byte over the limit. The text is a single comment line, which would otherwise parse, so
  // only its size can be the reason for the refusal.
  const auto huge = FakePluginScript::Parse(std::string(FakePluginScript::kMaxScriptBytes + 1, '#'), "big");
  EXPECT_FALSE(huge.script);
}

class FakeSDKPluginTest : public SDKFixture {
 protected:
  // Installs before creating the receiver, so the set-up already meets the fake. A failed ASSERT
  // here leaves only this helper, not the calling test, which then goes on without a receiver.
  void Install(const std::string& script) {
    ASSERT_TRUE(SDKDirector::InstallFakePluginText(script, "test script"));
    CreateReceiver();
  }
  // Needs an installed script, as FakePlugin() is null without one. The recorder lists the calls
  // the phone's components made.
  engine::RecordingNativeClass& Fake() { return SDKDirector::FakePlugin()->SDKPluginObject(); }
  // Stands for the delivery of one frame, so tests that use delays count these calls as frames.
  void Pump() { engine::NativeBridge::DeliverPending(); }
};

TEST_F(FakeSDKPluginTest, TheGameRunsThePhoneComponentsAgainstTheScript) {
  Install(
      "answer getChannelID int 31\n"
      "answer getUid string player-7\n"
      "answer share bool true\n");
  EXPECT_EQ(AnySDK::Instance()->GetChannelId(), 31);
  EXPECT_EQ(AnySDK::Instance()->GetUid(), "player-7");
  EXPECT_TRUE(AnySDK::Instance()->ShareContent(1, Orvane::Framework::SDK::ShareContent()));
  EXPECT_FALSE(AnySDK::Instance()->IsSupportPlatform(1));  // not scripted
  // The list starts with setLogLevel, which creating the facade sends by itself. A method the
  // script does not answer is still recorded; its caller just gets the neutral value.
  EXPECT_EQ(Fake().MethodNames(), (std::vector<std::string>{"setLogLevel", "getChannelID", "getUid", "share",
                                                            "isSupportPlatform"}));
}

TEST_F(FakeSDKPluginTest, CallbacksArriveAfterTheCallInOrderAndByCallNumber) {
  // A call line replaces the on lines for that one call and does not add to them. Call 1 therefore
  // gives only the cancelled answer, and calls 2 and 3 give the general one.
  Install(
      "call login 1 onLoginResult {\"code\":-1,\"sdkCode\":1004,\"sdkMsg\":\"cancelled\"}\n"
      "on login onLoginResult {\"code\":0,\"sdkCode\":0,\"sdkMsg\":\"ok\"}\n");
  AnySDK::Instance()->Login();
  EXPECT_TRUE(raised.empty());  // not inside the call
  Pump();
  EXPECT_EQ(raised, std::vector<Raised>{Result(NormalEvent::SDK_LOGIN, 1, -1, "1004", "cancelled")});
  for (int i = 0; i < 2; ++i) {
    raised.clear();
    AnySDK::Instance()->Login();
    Pump();
    EXPECT_EQ(raised, std::vector<Raised>{Result(NormalEvent::SDK_LOGIN, 1, 0, "0", "ok")})
        << "call " << i + 2;
  }
}

TEST_F(FakeSDKPluginTest, EveryAdResultPathReachesTheBus) {
  // The third call's answer lacks its closing brace on purpose. It passes the script parser, which
  // treats callback texts as opaque, and fails only when the receiver decodes it.
  Install(
      "on loadAndShowAd onAdResult {\"type\":25,\"code\":2,\"sdkCode\":\"0\",\"sdkMsg\":\"\"}\n"
      "on loadAndShowAd onAdResult {\"type\":25,\"code\":9,\"sdkCode\":\"0\",\"sdkMsg\":\"\"}\n"
      "on loadAndShowAd onAdResult {\"type\":25,\"code\":8,\"sdkCode\":\"0\",\"sdkMsg\":\"\"}\n"
      "call loadAndShowAd 2 onAdResult {\"type\":25,\"code\":3,\"sdkCode\":\"99_20001\",\"sdkMsg\":\"no "
      "fill\"}\n"
      "call loadAndShowAd 3 onAdResult {\"type\":25,\"code\":9\n"
      "on loadAd onAdResult {\"type\":26,\"code\":5}\n"
      "on showAd onAdResult {\"type\":26,\"code\":2}\n"
      "on showAd onAdResult {\"type\":26,\"code\":4}\n"
      "on showAd onAdResult {\"type\":26,\"code\":7}\n"
      "on hideAd onAdResult {\"type\":28,\"code\":8}\n");
  const int ad = NormalEvent::SDK_AD_RESULT;
  struct Step {
    const char* name;
    std::function<void(AnySDK&)> call;
    std::vector<Raised> expected;
  };
  // The first three steps make the same call and differ only in its number: call 1 takes the three
  // on lines, calls 2 and 3 their own lines. Reordering them would change what each one receives.
  const std::vector<Step> steps = {
      {"a rewarded video that pays",
       [](AnySDK& s) { s.LoadAndShowAd(25, "{}", 0); },
       {Result(ad, 25, 2, "0", ""), Result(ad, 25, 9, "0", ""), Result(ad, 25, 8, "0", "")}},
      {"a rewarded video that fails to load",
       [](AnySDK& s) { s.LoadAndShowAd(25, "{}", 0); },
       {Result(ad, 25, 3, "99_20001", "no fill")}},
      {"a broken answer",
       [](AnySDK& s) { s.LoadAndShowAd(25, "{}", 0); },
       {Result(ad, 0, AnySDKDefine::SDK_Result_Unknown, "", "")}},
      {"an interstitial cached", [](AnySDK& s) { s.LoadAd(26, "{}", 0); }, {Result(ad, 26, 5, "", "")}},
      {"an interstitial shown, clicked and skipped",
       [](AnySDK& s) { s.ShowAd(26); },
       {Result(ad, 26, 2, "", ""), Result(ad, 26, 4, "", ""), Result(ad, 26, 7, "", "")}},
      {"a banner hidden", [](AnySDK& s) { s.HideAd(28); }, {Result(ad, 28, 8, "", "")}},
  };
  for (const auto& s : steps) {
    // Each step starts with an empty list, so its expectation holds only the events of its own
    // call.
    raised.clear();
    s.call(*AnySDK::Instance());
    Pump();
    EXPECT_EQ(raised, s.expected) << s.name;
  }
}

TEST_F(FakeSDKPluginTest, DelayedCallbacksArriveThatManyFramesLaterInFileOrder) {
  // Two callbacks share the delay of 2 frames, to show that they arrive in the same frame and in
  // the order of the script.
  Install(
      "on loadAndShowAd onAdResult {\"type\":25,\"code\":2}\n"
      "on loadAndShowAd after 2 onAdResult {\"type\":25,\"code\":9}\n"
      "on loadAndShowAd after 2 onAdResult {\"type\":25,\"code\":4}\n"
      "on loadAndShowAd after 5 onAdResult {\"type\":25,\"code\":8}\n");
  const int ad = NormalEvent::SDK_AD_RESULT;
  const Raised shown = Result(ad, 25, 2, "", ""), rewarded = Result(ad, 25, 9, "", "");
  const Raised clicked = Result(ad, 25, 4, "", ""), closed = Result(ad, 25, 8, "", "");
  // Two videos, asked for one frame apart: each keeps its own schedule. Frame 1 delivers what the calls
  // before it queued, as for undelayed callbacks.
  struct Frame {
    // Whether a video is asked for just before this frame's delivery.
    bool askBefore;
    std::vector<Raised> arrived;
  };
  // The first video is asked for before frame 1, so its undelayed callback comes in frame 1, the
  // ones after 2 in frame 3 and the one after 5 in frame 6. The second is asked for a frame later
  // and runs one frame behind: 2, 4 and 7.
  const std::vector<Frame> frames = {
      {true, {shown}},               // 1
      {true, {shown}},               // 2: the second video's show
      {false, {rewarded, clicked}},  // 3: the first video, 2 frames after its show
      {false, {rewarded, clicked}},  // 4
      {false, {}},                   // 5
      {false, {closed}},             // 6: the first video, 5 frames after its show
      {false, {closed}},             // 7
      {false, {}},                   // 8
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].askBefore) AnySDK::Instance()->LoadAndShowAd(25, "{}", 0);
    raised.clear();
    Pump();
    EXPECT_EQ(raised, frames[i].arrived) << "frame " << i + 1;
  }
  // Frame 8 brought nothing, and neither the fake nor the bridge may still hold a callback.
  EXPECT_EQ(SDKDirector::FakePlugin()->DelayedCount(), 0u);
  EXPECT_EQ(engine::NativeBridge::PendingCount(), 0u);
}

TEST_F(FakeSDKPluginTest, DelayedStartCallbacksAndUninstallingDropsTheOnesOnTheirWay) {
  Install("start after 1 onSDKInitSucceed\non login after 3 onLoginResult {\"code\":0}\n");
  const Raised init{NormalEvent::SDK_INIT_SUCCEED, false, 0, 0, "", ""};
  // An undelayed start callback would come with this first delivery; a delay of 1 moves it to the
  // second.
  Pump();
  EXPECT_TRUE(raised.empty());
  Pump();
  EXPECT_EQ(raised, std::vector<Raised>{init});

  raised.clear();
  AnySDK::Instance()->Login();
  Pump();
  // One delivery has passed but the callback needs three more frames, so it still waits inside the
  // fake and not in the bridge's queue.
  EXPECT_EQ(SDKDirector::FakePlugin()->DelayedCount(), 1u);
  SDKDirector::UninstallFakePlugin();
  // Five deliveries are more than the callback had left, so it was dropped and is not merely late.
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(engine::NativeBridge::PendingCount(), 0u);
}

TEST_F(FakeSDKPluginTest, StartCallbacksAreSentOnceWhenThePluginIsFirstTaken) {
  Install("start onSDKInitSucceed\nstart DeviceMono.OnDeviceEvent {\"event\":\"SplashScreenOk\"}\n");
  // Both are already queued here, so setting up the receiver was enough to take the plug-in object
  // and trigger the start lines.
  EXPECT_EQ(engine::NativeBridge::PendingCount(), 2u);
  // The second start callback is addressed to an object of this name, so it has to exist before
  // the delivery below. Its event ends the splash screen.
  auto* device =
      engine::GameObject::Create("DeviceMono")->AddComponent<Orvane::Framework::Device::DeviceMono>();
  (void)device;
  Pump();
  const Raised init{NormalEvent::SDK_INIT_SUCCEED, false, 0, 0, "", ""};
  EXPECT_EQ(raised, std::vector<Raised>{init});
  EXPECT_TRUE(Orvane::Framework::Device::DeviceMono::SplashOK());
  // Disposing the facade and resetting the helper drops both cached sides, so the next Instance()
  // really fetches the object again. The start lines must still not be sent a second time.
  AnySDK::Instance()->Dispose();
  Orvane::Framework::SDK::AndroidHelper::Reset();
  AnySDK::Instance();  // the plug-in object is taken again
  EXPECT_EQ(engine::NativeBridge::PendingCount(), 0u);
}

TEST_F(FakeSDKPluginTest, HostPluginLinesGiveTheDeviceItsPhoneBackend) {
  // Merely having HostPlugin lines makes the fake offer that class too, and that is what makes the
  // device pick its phone backend.
  Install("answer HostPlugin.getVersionCode int 321\nanswer HostPlugin.checkPermission bool true\n");
  auto* device = Orvane::Framework::Device::Device::Instance();
  EXPECT_EQ(device->DeviceType(), Orvane::Framework::Device::DeviceDefine::DeviceType::Android);
  EXPECT_EQ(device->GetAppVersionCode(), 321);
  EXPECT_TRUE(device->CheckPermission(Orvane::Framework::Device::DevicePermissionType::Camera));
  EXPECT_FALSE(device->IsNewVersion());  // not scripted
  // Null when the script has no HostPlugin line, hence the check before it is used.
  engine::RecordingNativeClass* host = SDKDirector::FakePlugin()->HostPluginClass();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->CountOf("checkPermission"), 1u);
  // The script supplies no context, and it may not answer HostPlugin.instance either; the fake
  // provides both objects itself.
  EXPECT_NE(Orvane::Framework::SDK::AndroidHelper::activityContext(), nullptr);
}

TEST_F(FakeSDKPluginTest, ScriptsAreReadFromFiles) {
  // The process id keeps test processes that run at the same time from writing to the same file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("catmerge-fake-plugin-" + std::to_string(::getpid()) + ".txt");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the install reads it.
  std::ofstream(file) << "answer getChannelID int 77\n";
  EXPECT_TRUE(SDKDirector::InstallFakePlugin(file));
  EXPECT_EQ(AnySDK::Instance()->GetChannelId(), 77);

  std::ofstream(file) << "answer getChannelID int\n";
  EXPECT_FALSE(SDKDirector::InstallFakePlugin(file));
  EXPECT_TRUE(Logged(test::LogLevel::Error, file.string() + ":1:"));
  std::filesystem::remove(file);

  // The file has just been removed, so this is the path where nothing can be opened, reported
  // differently from a script with a wrong line.
  EXPECT_FALSE(SDKDirector::InstallFakePlugin(file));
  EXPECT_TRUE(Logged(test::LogLevel::Error, "cannot be read"));
}

TEST_F(FakeSDKPluginTest, AWrongScriptInstallsNothingAndUninstallingRestoresTheDesktop) {
  EXPECT_FALSE(SDKDirector::InstallFakePluginText("bogus", "t"));
  // A refused script leaves no trace: neither the fake nor its class in the bridge, so the process
  // would still choose the desktop.
  EXPECT_EQ(SDKDirector::FakePlugin(), nullptr);
  EXPECT_EQ(engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin), nullptr);
  ASSERT_TRUE(SDKDirector::InstallFakePluginText("answer getChannelID int 5", "t"));
  EXPECT_NE(engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin), nullptr);
  SDKDirector::UninstallFakePlugin();
  EXPECT_EQ(engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin), nullptr);
  // The facade is first created here, after the uninstall, so it answers the standalone channel 28
  // and not the scripted 5.
  EXPECT_EQ(AnySDK::Instance()->GetChannelId(), 28);
}

TEST_F(FakeSDKPluginTest, InstallingAfterTheFacadeExistsIsWarned) {
  // Creates the facade while no plug-in class is registered, which settles it on the standalone
  // components.
  AnySDK::Instance();
  ASSERT_TRUE(SDKDirector::InstallFakePluginText("answer getChannelID int 5", "t"));
  EXPECT_TRUE(Logged(test::LogLevel::Warn, "after the SDK facade was created"));
  // The install succeeds but comes too late: the existing facade is not rebuilt and still answers
  // 28, which is what the warning is about.
  EXPECT_EQ(AnySDK::Instance()->GetChannelId(), 28);
}

}  // namespace
}  // namespace sdk_test
