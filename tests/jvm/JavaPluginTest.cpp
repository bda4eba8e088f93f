// The phone's JNI binding against a real Java VM: the Java stand-ins of the
// plug-in classes (tests/jvm/java) answer the game's phone components through
// the same native code a phone runs. Login, channel and account answers, a
// rewarded video played on a Java thread over several frames, device calls
// and events, Java exceptions, odd answers, texts outside the Basic
// Multilingual Plane, callbacks from several Java threads, and thousands of
// calls that must leave no local reference behind (the VM runs with
// -Xcheck:jni and its warnings are counted).

#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/device/Device.h"
#include "framework/device/DeviceMono.h"
#include "services/sdk/ShareContent.h"
#include "services/sdk/android/jni/DesktopJavaVM.h"
#include "services/sdk/android/jni/JniBinding.h"
#include "tests/services/sdk/SDKFixture.h"

namespace sdk_test {
namespace {

using Orvane::Framework::Device::Device;
using Orvane::Framework::Device::DeviceMono;
using Orvane::Framework::SDK::DesktopJavaVM;
using Orvane::Framework::SDK::ShareContent;
// Runs the native binding against a Java VM living in the test process, with Java test classes
// answering the calls. Calls into Java return their answer at once, while callbacks are queued and
// reach the game only when a frame runs on the main thread, so tests run frames until the expected
// events have arrived. The Java side keeps a log of the calls it received, which JavaCalls takes
// and empties. The VM is shared by all tests, so SetUp resets the Java classes and notes the
// warning count that TearDown compares with.
constexpr int kVideo = static_cast<int>(AnySDKDefine::SdkType::RewardVideo);
namespace Jni = Orvane::Framework::SDK::Jni;

// One Java VM for the whole program: a process can start only one.
class JavaVmEnvironment : public ::testing::Environment {
 public:
  // The first start happens here, before any test; a fatal failure carries the VM's own message.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(DesktopJavaVM::Start(CATMERGE_PLUGIN_JAR, error)) << error;
  }
};
// Initialising this constant registers the environment before main runs. GoogleTest takes
// ownership of the object, so it must not be deleted here.
const auto* const kJavaVm = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

class JavaPluginTest : public SDKFixture {
 protected:
  void SetUp() override {
    SDKFixture::SetUp();
    std::string error;
    // Start is called again for every test although the VM is already running, so it has to accept
    // repeated calls.
    ASSERT_TRUE(DesktopJavaVM::Start(CATMERGE_PLUGIN_JAR, error))
        << error;  // the classes again, after the reset
    sdkClass_ = Jni::WrapClass(DesktopJavaVM::Env(), "com.orvane.catmerge.SDKPlugin");
    hostClass_ = Jni::WrapClass(DesktopJavaVM::Env(), "com.orvane.catmerge.HostPlugin");
    probe = Jni::WrapClass(DesktopJavaVM::Env(), "com.orvane.catmerge.probe.Probe");
    ASSERT_TRUE(sdkClass_ && hostClass_ && probe);
    // Java's static state outlives a test, so both classes are reset before anything is recorded.
    sdkClass_->CallStatic<void>("resetForTests");
    hostClass_->CallStatic<void>("resetForTests");
    // Read last, so that warnings raised by earlier tests or by this set-up are not charged to the
    // test.
    warningsBefore = DesktopJavaVM::WarningCount();
  }
  void TearDown() override {
    // Compared before the reset below, so the count covers the test body and not the tear-down's
    // own calls.
    EXPECT_EQ(DesktopJavaVM::WarningCount(), warningsBefore) << "the Java VM warned about a JNI call";
    sdkClass_->CallStatic<void>("resetForTests");
    SDKFixture::TearDown();
  }

  // What reached the Java plug-in since the last look, one call a line.
  std::string JavaCalls() { return sdkClass_->CallStatic<std::string>("takeCalls"); }

  // Runs frames (native messages delivered on this thread) until `done` or 10 s of wall time.
  template <class Done>
  int RunFramesUntil(Done done) {
    int frames = 0;
    // The limit is wall time because Java threads run on real time. Running out of it is not
    // reported here: the loop just ends, and the caller's own check of the result must fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine.RunFrame();
      ++frames;
      // The short pause gives the Java threads time to work; frames alone could race through
      // without any answer arriving.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }

  engine::NativeObject probe;
  int warningsBefore = 0;

 private:
  engine::NativeObject sdkClass_;
  engine::NativeObject hostClass_;
};

TEST_F(JavaPluginTest, TheFacadeTakesThePhoneComponentsAndJavasChannelAndAccountAnswers) {
  AnySDK& sdk = *AnySDK::Instance();
  EXPECT_EQ(sdk.GetChannelId(), 31);
  EXPECT_EQ(sdk.GetChannelName(), "Desktop JVM");
  EXPECT_EQ(sdk.GetChannelAppId(), "app-31");
  EXPECT_EQ(sdk.GetUid(), "player-7");
  EXPECT_EQ(sdk.GetSid(), "sid-7");
  EXPECT_FALSE(sdk.IsLogin());
  // Exact equality also shows that none of the getters above is logged as a call.
  EXPECT_EQ(JavaCalls(), "setLogLevel(1)") << "the facade sets the plug-in's log level when it is created";
}

TEST_F(JavaPluginTest, ALoginCancelledOnceAndThenPassedArrivesAsTwoLoginEventsOnLaterFrames) {
  CreateReceiver();
  AnySDK& sdk = *AnySDK::Instance();
  sdk.LoginWithoutRealnameAuth();
  // Checked before any frame has run, when the answer may already be queued but must not have been
  // delivered.
  EXPECT_TRUE(raised.empty()) << "a callback never runs inside the native call that sent it";
  // Two events are awaited because the plug-in's start-up message comes ahead of the cancelled
  // login; the second login then brings the third.
  RunFramesUntil([&] { return raised.size() >= 2; });
  sdk.LoginWithoutRealnameAuth();
  RunFramesUntil([&] { return raised.size() >= 3; });
  sdk.ShowAgreementWithLicence();
  sdk.ShowAgreementWithPrivacy();
  const std::vector<Raised> expected = {
      Raised{NormalEvent::SDK_INIT_SUCCEED, false, 0, 0, "", ""},
      Result(NormalEvent::SDK_LOGIN, static_cast<int>(AnySDKDefine::SdkType::UserLogin), -1, "1004",
             "cancelled"),
      Result(NormalEvent::SDK_LOGIN, static_cast<int>(AnySDKDefine::SdkType::UserLogin), 0, "0", "ok"),
  };
  // The whole list is compared, so an extra, missing or reordered event fails as well.
  EXPECT_EQ(raised, expected);
  const std::string calls = JavaCalls();
  for (const char* call : {"loginWithoutRealnameAuth()", "setUserUniqueID(player-7)",
                           "showAgreementWithLicence()", "showAgreementWithPrivacy()"})
    EXPECT_NE(calls.find(call), std::string::npos) << call << " in\n" << calls;
}

TEST_F(JavaPluginTest,
       ARewardedVideoPlayedOnAJavaThreadReportsShowRewardAndCloseOnTheMainThreadOverSeveralFrames) {
  CreateReceiver();
  RunFramesUntil([&] { return !raised.empty(); });  // the plug-in's start-up message
  raised.clear();
  // Taking the log empties it, and the result is dropped on purpose.
  JavaCalls();  // only the video's calls from here on
  AnySDK::Instance()->LoadAndShowAd(kVideo, R"({"rules":[]})", 0);
  // Holds, for each event, the number of the check at which it was first seen. If one event shows
  // at check 4 and two more at check 9, the list is 4, 9, 9, and the first being smaller than the
  // last proves they did not all come at once.
  std::vector<int> framesOf;
  int frame = 0;
  RunFramesUntil([&] {
    ++frame;
    while (framesOf.size() < raised.size()) framesOf.push_back(frame);
    return raised.size() >= 3;
  });
  const std::vector<Raised> expected = {
      Result(NormalEvent::SDK_AD_RESULT, kVideo, AnySDKDefine::SDK_AD_RESULT_SHOW, "0", ""),
      Result(NormalEvent::SDK_AD_RESULT, kVideo, AnySDKDefine::SDK_AD_RESULT_REWARD, "0", ""),
      Result(NormalEvent::SDK_AD_RESULT, kVideo, AnySDKDefine::SDK_AD_RESULT_CLOSE, "0", ""),
  };
  // Fatal, because the frame comparison below reads the first and last entries and needs the
  // events to be there.
  ASSERT_EQ(raised, expected);
  EXPECT_LT(framesOf.front(), framesOf.back()) << "the video's results come on different frames";
  EXPECT_EQ(JavaCalls(), "loadAndShowAd(25,0)");
}

TEST_F(JavaPluginTest, TheDeviceFacadeCallsHostPluginAndItsSplashEventReachesTheDeviceReceiver) {
  // The receiver object must carry exactly this name, since events from Java are addressed to an
  // object by name.
  engine::GameObject::Create(std::string(DeviceMono::ObjectName))->AddComponent<DeviceMono>();
  Device& device = *Device::Instance();
  EXPECT_EQ(device.DeviceType(), Orvane::Framework::Device::DeviceDefine::DeviceType::Android);
  EXPECT_EQ(device.GetAppVersionCode(), 1200);
  EXPECT_EQ(device.GetAppVersionName(), "1.2.0");
  device.SaveData("launches", 3);
  EXPECT_EQ(device.ReadData("launches"), 3);
  device.EraseData("launches");
  // An erased key reads as 0, the same as one with no stored value.
  EXPECT_EQ(device.ReadData("launches"), 0);
  device.GameStart();
  device.GameStart();
  // Five billion does not fit in 32 bits, whose signed limit is 2,147,483,647, so a narrowing
  // anywhere on the way would change the number in the log.
  device.Vibrate(std::int64_t{5'000'000'000});
  EXPECT_FALSE(DeviceMono::SplashOK()) << "the splash event waits for the next frame";
  RunFramesUntil([] { return DeviceMono::SplashOK(); });
  EXPECT_TRUE(DeviceMono::SplashOK());
  EXPECT_EQ(JavaCalls(), "gameStart()\nvibrate(5000000000)")
      << "one gameStart for two calls; the long arrives whole";
}

TEST_F(JavaPluginTest, AShareSendsTheConvertedContentAndJavasAnswer) {
  ShareContent picture;
  picture.SetShareContentType(2);
  picture.SetImageUrl("https://example.org/猫.png");
  picture.SetText("My cats");
  AnySDK& sdk = *AnySDK::Instance();
  EXPECT_TRUE(sdk.IsSupportPlatform(1));
  EXPECT_FALSE(sdk.IsSupportPlatform(3));
  EXPECT_TRUE(sdk.ShareContent(1, picture));
  EXPECT_FALSE(sdk.ShareContent(3, picture));
  const std::string calls = JavaCalls();
  // The type arrives as text, the image address as the content and the text as the comment. The
  // searched piece stops before the closing brace, so further fields may follow.
  EXPECT_NE(calls.find(R"(share(1,{"type":"2","content":"https://example.org/猫.png","comment":"My cats")"),
            std::string::npos)
      << calls;
}

TEST_F(JavaPluginTest, AJavaExceptionReachesTheCallerAsACppExceptionNamingTheMethodAndTheCause) {
  try {
    probe->CallStatic<int>("fail", std::string("the plug-in is not ready"));
    // Reached only if the call returns normally; without it a swallowed exception would let the
    // test pass.
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("Probe.fail"), std::string::npos) << text;
    EXPECT_NE(text.find("java.lang.IllegalStateException: the plug-in is not ready"), std::string::npos)
        << text;
  }
  EXPECT_THROW(probe->CallStatic<int>("noSuchMethod"), std::runtime_error);
  EXPECT_THROW(probe->CallStatic<int>("echo", 1, 2), std::runtime_error) << "no echo takes two arguments";
  // The text has 11 characters. JNI forbids most calls while an exception is pending, so a right
  // answer here shows that the earlier ones were cleared.
  EXPECT_EQ(probe->CallStatic<int>("length", std::string("still works")), 11) << "the VM is fine afterwards";
}

TEST_F(JavaPluginTest, AnswersOfTheWrongTypeAndNullAnswersGiveTheNeutralValue) {
  EXPECT_EQ(probe->CallStatic<std::string>("nullText"), "");
  EXPECT_EQ(probe->CallStatic<int>("nothing"), 0);
  // A null object comes back as an empty wrapper that tests false.
  EXPECT_FALSE(probe->CallStatic<engine::NativeObject>("nothing"));
  EXPECT_EQ(probe->CallStatic<std::string>("anArray"), "");
  EXPECT_EQ(probe->CallStatic<int>("number"), 0) << "a text is not an int, even one that reads as a number";
  EXPECT_EQ(probe->CallStatic<int>("aShort"), 0) << "the plug-in's contract has no short";
  // The mismatches are not silent: the console must name the class concerned.
  EXPECT_TRUE(console.Contains("Probe"));
}

TEST_F(JavaPluginTest, ArgumentsKeepTheirTypesAndTextsCrossWholeInBothDirections) {
  // Passes an int, a long, a float, a double and a boolean in one call. Counting true as 1 they
  // add up to 10,000,000,007.5, and the long answer keeps the whole part, which is also too large
  // for 32 bits.
  EXPECT_EQ(probe->CallStatic<std::int64_t>("sum", 1, std::int64_t{10'000'000'000}, 2.5f, 3.0, true),
            std::int64_t{10'000'000'007});
  struct Case {
    const char* name;
    std::string text;
    int javaLength;  // UTF-16 units
  };
  // Java counts UTF-16 units, so the emoji case is 1 + 2 + 1 = 4. The NUL case gives its length
  // explicitly, because building it from the bare literal would stop after the first letter.
  const std::vector<Case> cases = {
      {"ascii", "hello", 5},
      {"chinese", "招财猫", 3},
      {"emoji outside the BMP", "猫🐱!", 4},
      {"an embedded NUL", std::string("a\0b", 3), 3},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(probe->CallStatic<std::string>("echo", c.text), c.text);
    EXPECT_EQ(probe->CallStatic<int>("length", c.text), c.javaLength);
  }
  // The single bad byte is replaced by one U+FFFD, which is three bytes long in UTF-8; the text
  // around it survives.
  EXPECT_EQ(probe->CallStatic<std::string>("echo", std::string("bad \xFF byte")), "bad \xEF\xBF\xBD byte")
      << "invalid UTF-8 becomes U+FFFD";
}

TEST_F(JavaPluginTest, CallbacksFromSeveralJavaThreadsAreDeliveredOnTheMainThreadInEachThreadsOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::map<std::string, std::vector<int>> byThread;
  bool offMainThread = false;
  // The message's method name serves as the key for its thread and the payload is a running
  // number. The map has no lock, as delivery is expected on the main thread alone; the flag
  // records any breach of that.
  const auto receiver = engine::NativeBridge::Receiver([&](std::string_view method, std::string_view json) {
    offMainThread |= std::this_thread::get_id() != mainThread;
    byThread[std::string(method)].push_back(std::stoi(std::string(json)));
  });
  engine::NativeBridge::RegisterReceiver("Probe", receiver);
  probe->CallStatic<void>("sendFromThreads", std::string("Probe"), 4, 250);
  // A single frame must deliver all 4 x 250 = 1000 messages, so they have to be queued by the time
  // the Java call returns.
  engine.RunFrame();
  EXPECT_FALSE(offMainThread);
  ASSERT_EQ(byThread.size(), 4u);
  for (const auto& [thread, numbers] : byThread) {
    ASSERT_EQ(numbers.size(), 250u) << thread;
    // Order is required within each thread only; how the four threads interleave is left open.
    for (int i = 0; i < 250; ++i) ASSERT_EQ(numbers[static_cast<std::size_t>(i)], i) << thread;
  }
  // The receiver captures this test's local variables by reference, so it must be removed before
  // they go out of scope.
  engine::NativeBridge::UnregisterReceiver("Probe", receiver);
}

TEST_F(JavaPluginTest, ThousandsOfCallsLeaveNoLocalReferenceBehind) {
  AnySDK& sdk = *AnySDK::Instance();
  // Two calls a round make 40,000, both with assertions on the answer, so a reference leaked by
  // either would pile up quickly on this one thread.
  for (int i = 0; i < 20'000; ++i) {
    ASSERT_EQ(sdk.GetChannelId(), 31);
    ASSERT_EQ(probe->CallStatic<std::string>("echo", std::string("cat")), "cat");
    // Object answers are wrapped differently from texts and numbers, so they are mixed in as well,
    // 20 times in all.
    if (i % 1000 == 0) {
      ASSERT_NE(probe->CallStatic<engine::NativeObject>("anArray"), nullptr);
    }
  }
  // The fixture's tear-down checks that -Xcheck:jni did not warn about the references of this thread.
}

TEST_F(JavaPluginTest, TheVmsCheckOfLocalReferencesWouldCatchALeak) {
  // The fixture's warning count is only a test if the VM does warn: leak on purpose, once.
  JNIEnv* env = DesktopJavaVM::Env();
  const int before = DesktopJavaVM::WarningCount();
  // Asks for room for 16 local references; the 64 strings created next go far beyond it, which is
  // what the VM's check reports.
  env->PushLocalFrame(16);
  for (int i = 0; i < 64; ++i) env->NewStringUTF("leak");
  // An ordinary call through the binding while the surplus references are still alive.
  probe->CallStatic<int>("length", std::string("x"));
  // Frees all the leaked strings at once; null means that no reference is carried out of the
  // frame.
  env->PopLocalFrame(nullptr);
  EXPECT_GT(DesktopJavaVM::WarningCount(), before);
  // Moves the baseline past the deliberate warning, otherwise TearDown would fail this test for
  // it.
  warningsBefore = DesktopJavaVM::WarningCount();
}

// A plain test without the fixture, as the conversions take and return ordinary strings and need
// no Java environment.
TEST(JniTextTest, Utf8AndUtf16ConvertBothWays) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  for (const Case& c : {Case{"", u""}, Case{"abc", u"abc"}, Case{"é猫", u"é猫"}, Case{"🐱", u"\U0001F431"},
                        Case{std::string("\0", 1), std::u16string(1, u'\0')}}) {
    EXPECT_EQ(Jni::Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Jni::Utf16ToUtf8(c.utf16), c.utf8);
  }
  // Broken input: a lone lead byte, a cut sequence, an overlong form, an encoded surrogate, a lone surrogate.
  EXPECT_EQ(Jni::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  // Each byte of the cut sequence gets its own replacement character instead of one for the whole:
  // two bytes give two, and the three bytes of the encoded surrogate below give three.
  EXPECT_EQ(Jni::Utf8ToUtf16("\xE7\x8C"), u"\uFFFD\uFFFD");
  EXPECT_EQ(Jni::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
  EXPECT_EQ(Jni::Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
  // A high surrogate with no partner has no valid UTF-8 form, so it too becomes U+FFFD.
  EXPECT_EQ(Jni::Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(0xD83D))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace sdk_test
