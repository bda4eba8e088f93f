// The receiver of the plug-in's answers: each native callback raises its bus
// event with the answer's fields, unreadable answers raise a failure, the
// after-login steps, the plug-in's log lines, queued exception reports, and
// one receiver per process.

#include "services/sdk/AnySDKMono.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "services/sdk/ReportExceptionArgs.h"
#include "tests/services/sdk/SDKFixture.h"

namespace sdk_test {
namespace {

using engine::NativeArgs;
using engine::NativeValue;
using Orvane::Framework::SDK::AnySDKMonoSeam;
using Orvane::Framework::SDK::ReportExceptionArgs;

// Feeds native callbacks to the receiver and checks what comes out: bus events, calls back into
// the plug-in, and log lines. Send queues a callback under the receiver's object name and delivers
// it at once, the receiver decodes the JSON, and the raised events are collected for comparison.
// SetUp registers the plug-in and installs the first-login delegates before it creates the
// receiver. The firstLogin flag is shared between those delegates and the tests, so a test can
// both observe and reset the first-login state.
class AnySDKMonoTest : public SDKFixture {
 protected:
  void SetUp() override {
    SDKFixture::SetUp();
    // The phone's components against a scripted plug-in object.
    RegisterPlugin();
    // This id has to come back as the argument of setUserUniqueID after a login answer, which ties
    // the two plug-in calls together.
    plugin->SetResult("getUid", NativeValue("u-42"));
    firstLogin = true;
    // Both delegates capture this fixture and work on firstLogin, so the receiver's question and
    // its "no longer first" note end up in a member the tests can read and set back.
    AnySDKMono::SetSeam(
        AnySDKMonoSeam{engine::Delegate<bool()>([this] { return firstLogin; }, "IsFirstLogin"),
                       engine::Delegate<void()>([this] { firstLogin = false; }, "SetNotFirstLogin")});
    mono = CreateReceiver();
    // Empties the call log last, so tests that compare whole lists or expect no calls at all see
    // only what their own callbacks caused.
    plugin->ClearCalls();
  }

  // A callback as the plug-in sends it: queued, and delivered with the frame's native messages.
  void Send(const std::string& method, const std::string& json) {
    // The callback is addressed by object name and not by pointer, so it reaches whichever
    // receiver object carries ObjectName. Queueing alone raises nothing; the second call delivers
    // it.
    engine::NativeBridge::DeliverCallback(std::string(AnySDKMono::ObjectName), method, json);
    engine::NativeBridge::DeliverPending();
  }

  // Not owned here. It is kept to check that the first receiver is still the registered instance
  // after a second one appears.
  AnySDKMono* mono = nullptr;
  bool firstLogin = true;
};

// One callback with the single event it must raise; json may be empty or unreadable on purpose.
struct CallbackCase {
  const char* name;
  const char* method;
  std::string json;
  Raised expected;
};

// The rows pin the decoding rules. A numeric sdkCode becomes text, so 1004 gives "1004"; a missing
// one gives "0" in the login state answer but an empty text for ads. A code of the wrong type,
// such as the text "9", counts as 0 while the rest of the answer is kept.
TEST_F(AnySDKMonoTest, EachCallbackRaisesItsEventWithTheAnswer) {
  // The code raised when an answer cannot be read at all. Login and logout keep type 1 in that
  // case, while an ad answer loses its type and reports 0. The huge logout answer is valid JSON,
  // but its opening keys push it past kMaxCallbackBytes, so it is treated as unreadable too.
  const int unknown = AnySDKDefine::SDK_Result_Unknown;
  const std::vector<CallbackCase> cases = {
      {"login success", "onLoginResult", R"({"code":0,"sdkCode":0,"sdkMsg":"ok"})",
       Result(NormalEvent::SDK_LOGIN, 1, 0, "0", "ok")},
      {"login failure", "onLoginResult", R"({"code":-1,"sdkCode":1004,"sdkMsg":"取消登录"})",
       Result(NormalEvent::SDK_LOGIN, 1, -1, "1004", "取消登录")},
      {"logout", "onLogoutResult", R"({"code":0,"sdkCode":3,"sdkMsg":"bye"})",
       Result(NormalEvent::SDK_LOGOUT, 1, 0, "3", "bye")},
      {"login state", "onLoginStateChange", R"({"code":2,"sdkMsg":"expired"})",
       Result(NormalEvent::SDK_LOGIN_STATE_CHANGE, 1, 2, "0", "expired")},
      {"ad loaded", "onAdResult", R"({"type":26,"code":1,"sdkCode":"0","sdkMsg":""})",
       Result(NormalEvent::SDK_AD_RESULT, 26, 1, "0", "")},
      {"ad reward", "onAdResult", R"({"type":25,"code":9,"sdkCode":"0","sdkMsg":"reward"})",
       Result(NormalEvent::SDK_AD_RESULT, 25, 9, "0", "reward")},
      {"ad close", "onAdResult", R"({"type":25,"code":8})",
       Result(NormalEvent::SDK_AD_RESULT, 25, 8, "", "")},
      {"ad error with a text code", "onAdResult",
       R"({"type":27,"code":3,"sdkCode":"99_20001","sdkMsg":"no fill"})",
       Result(NormalEvent::SDK_AD_RESULT, 27, 3, "99_20001", "no fill")},
      {"ad error with a numeric code", "onAdResult", R"({"type":29,"code":3,"sdkCode":20001})",
       Result(NormalEvent::SDK_AD_RESULT, 29, 3, "20001", "")},
      {"ad of an unknown kind", "onAdResult", R"({"type":99,"code":2})",
       Result(NormalEvent::SDK_AD_RESULT, 99, 2, "", "")},
      {"ad code of the wrong type", "onAdResult", R"({"type":25,"code":"9"})",
       Result(NormalEvent::SDK_AD_RESULT, 25, 0, "", "")},
      {"unreadable ad answer", "onAdResult", R"({"type":25,"code":9)",
       Result(NormalEvent::SDK_AD_RESULT, 0, unknown, "", "")},
      {"ad answer that is not an object", "onAdResult", "[25,9]",
       Result(NormalEvent::SDK_AD_RESULT, 0, unknown, "", "")},
      {"unreadable login answer", "onLoginResult", "garbage",
       Result(NormalEvent::SDK_LOGIN, 1, unknown, "", "")},
      {"huge logout answer", "onLogoutResult",
       R"({"code":0,"sdkMsg":")" +
           std::string(Orvane::Framework::SDK::SDKCallbackDecoder::kMaxCallbackBytes, 'x') + "\"}",
       Result(NormalEvent::SDK_LOGOUT, 1, unknown, "", "")},
      {"init", "onSDKInitSucceed", "", Raised{NormalEvent::SDK_INIT_SUCCEED, false, 0, 0, "", ""}},
      {"init with an unexpected text", "onSDKInitSucceed", "{{{",
       Raised{NormalEvent::SDK_INIT_SUCCEED, false, 0, 0, "", ""}},
  };
  for (const auto& c : cases) {
    raised.clear();
    Send(c.method, c.json);
    // Compares the whole list, so a callback that raised a second event would fail as surely as
    // one that raised none.
    EXPECT_EQ(raised, std::vector<Raised>{c.expected}) << c.name;
  }
}

TEST_F(AnySDKMonoTest, UnreadableAndOddAnswersAreLogged) {
  Send("onAdResult", "not json");
  EXPECT_TRUE(Logged(test::LogLevel::Warn, "AnySDKMono.onAdResult: unreadable answer"));
  // Readable JSON with a field of an unusable type: the warning names the callback, the field and
  // the type found, unlike the plain "unreadable answer" above.
  Send("onLoginResult", R"({"code":true})");
  EXPECT_TRUE(Logged(test::LogLevel::Warn, "AnySDKMono.onLoginResult: \"code\" is a boolean"));
  Send("onPurchaseResult", "{}");
  EXPECT_TRUE(Logged(test::LogLevel::Warn, "AnySDKMono has no native method onPurchaseResult"));
}

TEST_F(AnySDKMonoTest, ThePooledRecordIsClearedAfterTheRaise) {
  // Will point at the receiver's own record, not at a copy. The record is reused, so a listener
  // that needs the fields after it returns has to copy them.
  AnySDKDefine::SDKResultArgs* seen = nullptr;
  UIEventManager::Instance()->AddEventListener(NormalEvent::SDK_AD_RESULT,
                                               UIEventManager::Listener([&](std::any param) {
                                                 // The cast must name exactly this pointer type,
                                                 // because std::any_cast throws for any other type.
                                                 seen = std::any_cast<AnySDKDefine::SDKResultArgs*>(param);
                                               }));
  // Each of the four fields gets a value other than its cleared state, so the checks below would
  // notice one that was left behind.
  Send("onAdResult", R"({"type":25,"code":9,"sdkCode":"x","sdkMsg":"y"})");
  ASSERT_NE(seen, nullptr);
  // Back in the pool, cleared for its next use.
  EXPECT_EQ(seen->type, 0);
  EXPECT_EQ(seen->Code, 0);
  EXPECT_EQ(seen->SdkCode, "");
  EXPECT_EQ(seen->SdkMsg, "");
}

TEST_F(AnySDKMonoTest, EveryLoginAnswerSetsTheUserIdAndTheFirstOneRegisters) {
  struct Step {
    const char* name;
    std::string json;
    std::vector<std::string> calls;
  };
  // The rows run in order and share firstLogin. The first answer uses the flag up even though it
  // is a failure, so the success after it no longer registers. The user id is set each time, even
  // for an answer that cannot be read.
  const std::vector<Step> steps = {
      {"first answer, a failure",
       R"({"code":-1,"sdkMsg":"net"})",
       {"getUid", "setUserUniqueID", "onEventRegister"}},
      {"second answer, a success", R"({"code":0})", {"getUid", "setUserUniqueID"}},
      {"an unreadable answer", "???", {"getUid", "setUserUniqueID"}},
  };
  for (const auto& s : steps) {
    plugin->ClearCalls();
    Send("onLoginResult", s.json);
    EXPECT_EQ(plugin->MethodNames(), s.calls) << s.name;
    ASSERT_EQ(plugin->CountOf("setUserUniqueID"), 1u) << s.name;
    EXPECT_EQ(plugin->CallsTo("setUserUniqueID")[0].args, NativeArgs{NativeValue("u-42")}) << s.name;
    EXPECT_FALSE(firstLogin) << s.name;
  }
  plugin->ClearCalls();
  // Turning the flag back on makes the same receiver register again, which shows that it asks the
  // delegate each time and keeps no memory of its own.
  firstLogin = true;
  Send("onLoginResult", R"({"code":0})");
  ASSERT_EQ(plugin->CountOf("onEventRegister"), 1u);
  EXPECT_EQ(plugin->CallsTo("onEventRegister")[0].args, (NativeArgs{NativeValue("yyb"), NativeValue(true)}));
}

TEST_F(AnySDKMonoTest, LogoutAndStateAnswersRunNoLoginSteps) {
  Send("onLogoutResult", R"({"code":0})");
  Send("onLoginStateChange", R"({"code":0})");
  // A code of 0 would mean success in a login answer, yet here it must neither touch the plug-in
  // nor use up the first-login flag.
  EXPECT_TRUE(plugin->Calls().empty());
  EXPECT_TRUE(firstLogin);
}

TEST_F(AnySDKMonoTest, TheRegisterEventFollowsTheLoginEvent) {
  std::vector<std::string> order;
  UIEventManager::Instance()->AddEventListener(
      NormalEvent::SDK_LOGIN, UIEventManager::Listener([&](std::any) {
        // Records how many plug-in calls had been made when the event arrived. Zero means
        // listeners run before the user id is set and the registration is sent, so they cannot
        // rely on either.
        order.push_back("SDK_LOGIN with " + std::to_string(plugin->Calls().size()) + " calls");
      }));
  Send("onLoginResult", R"({"code":0})");
  EXPECT_EQ(order, std::vector<std::string>{"SDK_LOGIN with 0 calls"});
  EXPECT_EQ(plugin->CountOf("onEventRegister"), 1u);
}

TEST_F(AnySDKMonoTest, ThePluginLogLinesGoToTheEngineConsole) {
  struct LogCase {
    const char* method;
    engine::LogType type;
  };
  const std::vector<LogCase> cases = {{"onLogDebug", engine::LogType::Log},
                                      {"onLogInfo", engine::LogType::Log},
                                      {"onLogWarning", engine::LogType::Warning},
                                      {"onLogError", engine::LogType::Error}};
  for (const auto& c : cases) {
    const std::string text =
        std::string("plug-in says {0} from ") + c.method;  // not a JSON text, nor a format
    Send(c.method, text);
    // Stays false if the text never reaches the console; if it does, it tells whether the line has
    // the expected severity. Debug and info both arrive as plain log lines.
    bool found = false;
    for (const auto& line : console.lines())
      if (line.text == text) found = line.type == c.type;
    EXPECT_TRUE(found) << c.method;
  }
  // Four times the limit, so the line has to be cut. The check allows up to 63 bytes beyond the
  // limit and does not fix the exact text.
  const std::string huge(AnySDKMono::kMaxLogLineBytes * 4, 'z');
  Send("onLogError", huge);
  ASSERT_FALSE(console.lines().empty());
  EXPECT_LT(console.lines().back().text.size(), AnySDKMono::kMaxLogLineBytes + 64);
  EXPECT_TRUE(raised.empty());
}

TEST_F(AnySDKMonoTest, ExceptionReportsAreQueuedForTheNextPump) {
  std::vector<ReportExceptionArgs> reports;
  UIEventManager::Instance()->AddEventListener(NormalEvent::REPORT_EXCEPTION,
                                               UIEventManager::Listener([&](std::any param) {
                                                 reports.push_back(std::any_cast<ReportExceptionArgs>(param));
                                               }));
  // Reporting only queues the event; the listener hears of it in OnUpdate. Unlike the ad results,
  // the arguments travel by value, so they can be kept after the listener returns.
  AnySDKMono::ReportException(std::make_exception_ptr(std::runtime_error("disk full")), "SaveFile");
  EXPECT_TRUE(reports.empty());
  UIEventManager::Instance()->OnUpdate(0.0f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].message, "SaveFile");
  // The exception travels as an exception_ptr, so rethrowing it still gives the original type and
  // not just a message.
  EXPECT_THROW(std::rethrow_exception(reports[0].e), std::runtime_error);
}

TEST_F(AnySDKMonoTest, ASecondReceiverRemovesItselfAndTheFirstKeepsReceiving) {
  // A Ref turns false once its object is destroyed, which is how the test sees the copy go. One
  // frame is run first to let the removal take effect.
  engine::Ref<AnySDKMono> second = CreateReceiver("AnySDKMono copy");
  test::RunFrames(engine, 1);
  EXPECT_FALSE(second);
  EXPECT_EQ(engine.world().Find("AnySDKMono copy"), nullptr);
  EXPECT_EQ(AnySDKMono::Instance(), mono);
  Send("onAdResult", R"({"type":28,"code":2})");
  // Exactly one event: were both receivers still listening, the answer would be raised twice.
  EXPECT_EQ(raised, std::vector<Raised>{Result(NormalEvent::SDK_AD_RESULT, 28, 2, "", "")});
}

TEST_F(AnySDKMonoTest, TheReceiverLogsItsStartAndKeepsAnInstalledLogger) {
  EXPECT_TRUE(Logged(test::LogLevel::Info, "GameApp Init"));
  EXPECT_TRUE(Orvane::Framework::OVLog::HasLogger());
}

}  // namespace
}  // namespace sdk_test
