// The phone's components through the facade: each operation calls the named
// SDKPlugin method with exactly the argument types and values the plug-in
// takes, and hands back its answer; the plug-in objects are looked up once;
// without the plug-in object nothing crashes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/sdk/ShareContent.h"
#include "services/sdk/android/AndroidHelper.h"
#include "tests/services/sdk/SDKFixture.h"

namespace sdk_test {
namespace {

using engine::NativeArgs;
using engine::NativeValue;
using Orvane::Framework::SDK::AndroidHelper;
using Orvane::Framework::SDK::ShareContent;

// Drives the facade on top of a scripted plug-in object and checks both directions of a call: the
// method and arguments that reach the plug-in, and the value handed back. One table of operations
// feeds two tests, one with the plug-in object present and one where the class answers no object.
// The remaining tests cover answers of the wrong type, a native call that throws, and the cached
// lookups of the plug-in objects. RegisterPlugin has to come before the first AnySDK::Instance(),
// because the facade picks its components when it is created.
class AndroidComponentsTest : public SDKFixture {};

// One row of the table. A void answer means the method is left unscripted, and the type of result
// also tells the missing-object test which neutral value to expect, so a new row needs a result of
// the operation's real return type.
struct PluginCallCase {
  const char* operation;
  std::function<NativeValue(AnySDK&)> run;  // the operation's answer; void ones give NativeValue()
  const char* method;
  // Compared as a whole list, so a missing, extra or swapped argument fails the row. An empty list
  // demands that the plug-in method is called with no arguments.
  NativeArgs args;
  NativeValue answer;  // what the plug-in answers
  NativeValue result;  // what the facade must hand back
};

// Builds the rows afresh on each call, so the tests that walk the table share no state through it.
std::vector<PluginCallCase> PluginCallCases() {
  const NativeValue none;
  // A local that is gone once this function returns, which is why the ShareContent row captures it
  // by value. The share row expects it to reach the plug-in as one JSON text with the url under
  // "content" and the text under "comment".
  ShareContent web;
  web.SetTitle("t");
  web.SetText("x");
  web.SetUrl("http://u");
  // Rows for operations without a return value use the comma operator: the call runs first, its
  // void result is dropped, and NativeValue() becomes the lambda's answer. That gives the whole
  // table one signature for run.
  return {
      {"SetLogLevel",
       [](AnySDK& s) { return s.SetLogLevel(4), NativeValue(); },
       "setLogLevel",
       {NativeValue(4)},
       none,
       none},
      {"ExitGame", [](AnySDK& s) { return s.ExitGame(), NativeValue(); }, "exitGame", {}, none, none},
      {"ReportException",
       [](AnySDK& s) { return s.ReportException(4, "NullRef", "boom", "at A()", false), NativeValue(); },
       "reportException",
       {NativeValue(4), NativeValue("NullRef"), NativeValue("boom"), NativeValue("at A()"),
        NativeValue(false)},
       none,
       none},
      {"Login", [](AnySDK& s) { return s.Login(), NativeValue(); }, "login", {}, none, none},
      {"LoginWithoutRealnameAuth",
       [](AnySDK& s) { return s.LoginWithoutRealnameAuth(), NativeValue(); },
       "loginWithoutRealnameAuth",
       {},
       none,
       none},
      {"Logout", [](AnySDK& s) { return s.Logout(), NativeValue(); }, "logout", {}, none, none},
      {"IsLogin",
       [](AnySDK& s) { return NativeValue(s.IsLogin()); },
       "isLogin",
       {},
       NativeValue(true),
       NativeValue(true)},
      {"GetSid",
       [](AnySDK& s) { return NativeValue(s.GetSid()); },
       "getSid",
       {},
       NativeValue("sid-9"),
       NativeValue("sid-9")},
      {"SaveSid",
       [](AnySDK& s) { return s.SaveSid("sid-9"), NativeValue(); },
       "saveSid",
       {NativeValue("sid-9")},
       none,
       none},
      {"GetUid",
       [](AnySDK& s) { return NativeValue(s.GetUid()); },
       "getUid",
       {},
       NativeValue("u-7"),
       NativeValue("u-7")},
      {"SaveUid",
       [](AnySDK& s) { return s.SaveUid("u-7"), NativeValue(); },
       "saveUid",
       {NativeValue("u-7")},
       none,
       none},
      {"GetChannelLoginParams",
       [](AnySDK& s) { return NativeValue(s.GetChannelLoginParams()); },
       "getChannelLoginParams",
       {},
       NativeValue("p=1"),
       NativeValue("p=1")},
      {"ShowAgreementWithLicence",
       [](AnySDK& s) { return s.ShowAgreementWithLicence(), NativeValue(); },
       "showAgreementWithLicence",
       {},
       none,
       none},
      {"ShowAgreementWithPrivacy",
       [](AnySDK& s) { return s.ShowAgreementWithPrivacy(), NativeValue(); },
       "showAgreementWithPrivacy",
       {},
       none,
       none},
      {"GetChannelId",
       [](AnySDK& s) { return NativeValue(s.GetChannelId()); },
       "getChannelID",
       {},
       NativeValue(31),
       NativeValue(31)},
      {"GetChannelAppId",
       [](AnySDK& s) { return NativeValue(s.GetChannelAppId()); },
       "getChannelAppId",
       {},
       NativeValue("app"),
       NativeValue("app")},
      {"GetChannelName",
       [](AnySDK& s) { return NativeValue(s.GetChannelName()); },
       "getChannelName",
       {},
       NativeValue("yyb"),
       NativeValue("yyb")},
      {"GetChannelCustomParams",
       [](AnySDK& s) { return NativeValue(s.GetChannelCustomParams()); },
       "getChannelCustomParams",
       {},
       NativeValue("c"),
       NativeValue("c")},
      {"LoadAd",
       [](AnySDK& s) { return s.LoadAd(29, R"({"rules":[]})", 640), NativeValue(); },
       "loadAd",
       {NativeValue(29), NativeValue(R"({"rules":[]})"), NativeValue(640)},
       none,
       none},
      {"HideAd",
       [](AnySDK& s) { return s.HideAd(28), NativeValue(); },
       "hideAd",
       {NativeValue(28)},
       none,
       none},
      {"ShowAd",
       [](AnySDK& s) { return s.ShowAd(26), NativeValue(); },
       "showAd",
       {NativeValue(26)},
       none,
       none},
      {"LoadAndShowAd",
       [](AnySDK& s) { return s.LoadAndShowAd(25, "{}", 0), NativeValue(); },
       "loadAndShowAd",
       {NativeValue(25), NativeValue("{}"), NativeValue(0)},
       none,
       none},
      {"GetSubChannel",
       [](AnySDK& s) { return NativeValue(s.GetSubChannel()); },
       "getSubChannel",
       {},
       NativeValue("sub"),
       NativeValue("sub")},
      {"SetUserUniqueID",
       [](AnySDK& s) { return s.SetUserUniqueID("u-7"), NativeValue(); },
       "setUserUniqueID",
       {NativeValue("u-7")},
       none,
       none},
      {"OnEventRegister",
       [](AnySDK& s) { return s.OnEventRegister("yyb", true), NativeValue(); },
       "onEventRegister",
       {NativeValue("yyb"), NativeValue(true)},
       none,
       none},
      {"OnGameAddiction",
       [](AnySDK& s) {
         // The JSON is handed over as plain text and expected back character for character, so a
         // facade that parsed it and wrote it again with other spacing or key order would fail.
         return s.OnGameAddiction("game_addiction", R"({"current_level":8,"video_times":0})"), NativeValue();
       },
       "onGameAddiction",
       {NativeValue("game_addiction"), NativeValue(R"({"current_level":8,"video_times":0})")},
       none,
       none},
      {"OnEventPurchase",
       [](AnySDK& s) {
         // The two numbers differ (2 and 6), as do the texts, so passing two arguments of the same
         // type in the wrong order cannot go unnoticed.
         return s.OnEventPurchase("gem", "Gem60", "p60", 2, "store", "CNY", 6, false), NativeValue();
       },
       "onEventPurchase",
       {NativeValue("gem"), NativeValue("Gem60"), NativeValue("p60"), NativeValue(2), NativeValue("store"),
        NativeValue("CNY"), NativeValue(6), NativeValue(false)},
       none,
       none},
      {"AdButtonClick",
       [](AnySDK& s) { return s.AdButtonClick("video", "popup", "offline"), NativeValue(); },
       "adButtonClick",
       {NativeValue("video"), NativeValue("popup"), NativeValue("offline")},
       none,
       none},
      {"AdShow",
       [](AnySDK& s) { return s.AdShow("video", "popup", "offline"), NativeValue(); },
       "adShow",
       {NativeValue("video"), NativeValue("popup"), NativeValue("offline")},
       none,
       none},
      {"AdShowEnd",
       [](AnySDK& s) { return s.AdShowEnd("video", "popup", "offline", "reward"), NativeValue(); },
       "adShowEnd",
       {NativeValue("video"), NativeValue("popup"), NativeValue("offline"), NativeValue("reward")},
       none,
       none},
      {"ShareContent",
       [web](AnySDK& s) { return NativeValue(s.ShareContent(1, web)); },
       "share",
       {NativeValue(1), NativeValue(R"({"type":"5","content":"http://u","comment":"x","title":"t"})")},
       NativeValue(true),
       NativeValue(true)},
      {"IsSupportPlatform",
       [](AnySDK& s) { return NativeValue(s.IsSupportPlatform(3)); },
       "isSupportPlatform",
       {NativeValue(3)},
       NativeValue(true),
       NativeValue(true)},
  };
}

TEST_F(AndroidComponentsTest, EveryOperationCallsItsPluginMethod) {
  RegisterPlugin();
  AnySDK* sdk = AnySDK::Instance();
  for (const auto& c : PluginCallCases()) {
    // Creating the facade already calls setLogLevel, and each earlier row leaves its own call.
    // Without this the count of exactly one below would fail on the first row.
    plugin->ClearCalls();
    // Scripts the method only for operations that answer something. For IsLogin, isLogin is set to
    // answer true; for Login nothing is set.
    if (!c.answer.IsVoid()) plugin->SetResult(c.method, c.answer);
    EXPECT_EQ(c.run(*sdk), c.result) << c.operation;
    // Must stop the test on a mismatch, because the next lines index the first call and an empty
    // list has none.
    ASSERT_EQ(plugin->Calls().size(), 1u) << c.operation;
    EXPECT_EQ(plugin->Calls()[0].method, c.method) << c.operation;
    EXPECT_EQ(plugin->Calls()[0].args, c.args) << c.operation;
  }
}

TEST_F(AndroidComponentsTest, AnAnswerOfTheWrongTypeGivesTheNeutralValue) {
  RegisterPlugin();
  // None of these is converted: the text "31" does not become 31, the number 7 does not become
  // "7", and 1 does not count as true. Each operation falls back to the neutral value of its own
  // return type.
  plugin->SetResult("getChannelID", NativeValue("31"));
  plugin->SetResult("getUid", NativeValue(7));
  plugin->SetResult("isSupportPlatform", NativeValue(1));
  // The neutral channel id here is 0, from a component that got an unusable answer. A facade with
  // no channel component at all answers -1 instead.
  EXPECT_EQ(AnySDK::Instance()->GetChannelId(), 0);
  EXPECT_EQ(AnySDK::Instance()->GetUid(), "");
  EXPECT_FALSE(AnySDK::Instance()->IsSupportPlatform(1));
}

TEST_F(AndroidComponentsTest, AFailingNativeCallReachesTheCaller) {
  RegisterPlugin();
  // A handler runs code at the time of the call, where SetResult can only hand back a fixed value.
  // The exception has to pass through the component and the facade without being caught or turned
  // into a neutral value.
  plugin->SetHandler("login",
                     [](const NativeArgs&) -> NativeValue { throw std::runtime_error("native failure"); });
  EXPECT_THROW(AnySDK::Instance()->Login(), std::runtime_error);
}

TEST_F(AndroidComponentsTest, ThePluginObjectsAreLookedUpOnceInOrder) {
  RegisterPlugin();
  // The objects form a chain: the host class answers instance with the host object, and that
  // object answers getContext with the activity. Each is a separate recorder, so the lookups can
  // be counted link by link.
  auto host = std::make_shared<engine::RecordingNativeClass>("HostPlugin");
  auto hostObject = std::make_shared<engine::RecordingNativeClass>("HostPlugin instance");
  auto activity = std::make_shared<engine::RecordingNativeClass>("activity");
  host->SetResult("instance", engine::NativeObject(hostObject));
  hostObject->SetResult("getContext", engine::NativeObject(activity));
  engine::NativeBridge::Register(std::string(Orvane::Framework::Device::NativePlugin::HostPlugin), host);

  EXPECT_EQ(AndroidHelper::sdkPlugin(), plugin);
  EXPECT_EQ(AndroidHelper::plugin(), hostObject);
  EXPECT_EQ(AndroidHelper::activityContext(), activity);
  AnySDK::Instance();  // seven components, each taking the plug-in object
  // The lists are compared exactly, so a repeated lookup would show as a second "instance" and
  // fail. The helper calls above and the facade's components together may cause only one lookup
  // per object.
  EXPECT_EQ(host->MethodNames(), std::vector<std::string>{"instance"});
  EXPECT_EQ(hostObject->MethodNames(), std::vector<std::string>{"getContext"});
  EXPECT_EQ(sdkClass->MethodNames(), std::vector<std::string>{"getInstance"});
}

TEST_F(AndroidComponentsTest, WithoutHostPluginThereIsNoActivityButTheSDKPluginIsFound) {
  RegisterPlugin();
  // The activity is reached through the host object, so without the HostPlugin class both are
  // null. The SDKPlugin object comes from its own class and does not depend on either.
  EXPECT_EQ(AndroidHelper::plugin(), nullptr);
  EXPECT_EQ(AndroidHelper::activityContext(), nullptr);
  EXPECT_EQ(AndroidHelper::sdkPlugin(), plugin);
}

TEST_F(AndroidComponentsTest, WithoutThePluginObjectNothingIsCalledAndNeutralValuesComeBack) {
  // The class is there, but its getInstance answers no object.
  RegisterPlugin();
  // Replaces the answer RegisterPlugin set up, and does so before anything looks the object up,
  // since the lookup result is kept. The class stays registered, so the phone's components are
  // still the ones built.
  sdkClass->SetResult("getInstance", NativeValue(engine::NativeObject()));
  AnySDK* sdk = AnySDK::Instance();
  // Stops here if the object was found after all; the rows below would then reach a working
  // plug-in and prove nothing about the missing one.
  ASSERT_EQ(AndroidHelper::sdkPlugin(), nullptr);
  for (const auto& c : PluginCallCases()) {
    // Derives the expected value from the type of the normal result: 31 becomes 0, true becomes
    // false, "sid-9" becomes an empty text, and a void result stays void.
    const NativeValue neutral = c.result.IsVoid()                             ? NativeValue()
                                : c.result.Type() == engine::NativeType::Int  ? NativeValue(0)
                                : c.result.Type() == engine::NativeType::Bool ? NativeValue(false)
                                                                              : NativeValue("");
    EXPECT_EQ(c.run(*sdk), neutral) << c.operation;
  }
  // The fixture's plug-in object still exists, but with no way to reach it not even the log level
  // set during creation may arrive.
  EXPECT_TRUE(plugin->Calls().empty());
  // The general services and sharing skip quietly; the others report the broken build.
  EXPECT_FALSE(Logged(test::LogLevel::Error, "setLogLevel"));
  EXPECT_FALSE(Logged(test::LogLevel::Error, "share"));
  // The message names both the component and the plug-in method that was skipped, so a broken
  // build can be traced to the operation that noticed it.
  EXPECT_TRUE(Logged(test::LogLevel::Error, "AndroidUserSDK: the SDKPlugin object is missing; login"));
  EXPECT_TRUE(Logged(test::LogLevel::Error, "AndroidAdSDK: the SDKPlugin object is missing; loadAndShowAd"));
}

}  // namespace
}  // namespace sdk_test
