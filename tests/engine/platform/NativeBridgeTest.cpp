// The native bridge: classes found by name, typed calls whose arguments keep
// their native types and whose answers are checked, and callbacks queued for
// delivery to named receivers.

#include "engine/platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/RecordingNativeClass.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/platform/NativeValuePrinter.h"

namespace {

using engine::NativeArgs;
using engine::NativeBridge;
using engine::NativeObject;
using engine::NativeType;
using engine::NativeValue;
using engine::RecordingNativeClass;

// Serves as a registry key and as text in log lines, so no class of this name has to exist.
constexpr const char* kClass = "com.example.Plugin";

// The bridge is used through static calls, so its registrations outlive a fixture object; it is
// reset both before and after each test. The fake is created but not registered, which lets a test
// decide whether calls go through the bridge, straight to the fake, or to a class that is absent.
class NativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeBridge::Reset();
    fake = std::make_shared<RecordingNativeClass>(kClass);
  }
  void TearDown() override { NativeBridge::Reset(); }

  std::shared_ptr<RecordingNativeClass> fake;
  test::ConsoleLines console;
};

TEST_F(NativeBridgeTest, FindClassAnswersOnlyWhatIsRegistered) {
  EXPECT_EQ(NativeBridge::FindClass(kClass), nullptr) << "nothing is registered on the desktop";
  NativeBridge::Register(kClass, fake);
  EXPECT_EQ(NativeBridge::FindClass(kClass), fake);
  EXPECT_EQ(NativeBridge::FindClass("com.example.Other"), nullptr);
  NativeBridge::Register(kClass, nullptr);
  EXPECT_EQ(NativeBridge::FindClass(kClass), nullptr) << "registering nullptr removes the class";
  // Registered again so that Unregister has something to remove; otherwise the last check would
  // pass on the state the nullptr left behind.
  NativeBridge::Register(kClass, fake);
  NativeBridge::Unregister(kClass);
  EXPECT_EQ(NativeBridge::FindClass(kClass), nullptr);
}

TEST_F(NativeBridgeTest, ArgumentsKeepTheirNativeTypesAndOrder) {
  NativeBridge::Register(kClass, fake);
  // A std::string, a literal and a string_view are three C++ forms of one native type, so String
  // is expected three times among the eight arguments.
  const std::string text = "key";
  NativeBridge::CallStatic(kClass, "mixed", text, 7, std::int64_t{8}, true, 1.5f, 2.5, "literal",
                           std::string_view("view"));
  // Asserted, not just expected, because the next line indexes the first call.
  ASSERT_EQ(fake->Calls().size(), 1u);
  const auto& record = fake->Calls()[0];
  EXPECT_EQ(record.method, "mixed");
  const std::vector<NativeType> types = {NativeType::String, NativeType::Int,   NativeType::Long,
                                         NativeType::Bool,   NativeType::Float, NativeType::Double,
                                         NativeType::String, NativeType::String};
  ASSERT_EQ(record.args.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(record.args[i].Type(), types[i]) << "argument " << i;
  // Comparing whole values also catches two arguments of the same type that were swapped, which
  // the type check above would let through.
  EXPECT_EQ(record.args, (NativeArgs{NativeValue(std::string("key")), NativeValue(7),
                                     NativeValue(std::int64_t{8}), NativeValue(true), NativeValue(1.5f),
                                     NativeValue(2.5), NativeValue("literal"), NativeValue("view")}));
}

// Equality takes in the type as well as the number. The comparison of recorded arguments above
// relies on this to notice an int that was widened on its way.
TEST_F(NativeBridgeTest, AnIntAndALongOfTheSameNumberAreDifferentValues) {
  EXPECT_NE(NativeValue(5), NativeValue(std::int64_t{5}));
  EXPECT_NE(NativeValue(1.0f), NativeValue(1.0));
  EXPECT_EQ(NativeValue(5), NativeValue(5));
}

TEST_F(NativeBridgeTest, TypedAnswersArePassedBack) {
  auto object = std::make_shared<RecordingNativeClass>("instance");
  fake->SetResult("int", 42);
  // Too large for 32 bits, so an answer that passed through an int would come back changed.
  fake->SetResult("long", std::int64_t{5'000'000'000});
  fake->SetResult("bool", true);
  fake->SetResult("string", std::string("2.3.4"));
  // 0.25 and 0.125 have exact binary forms, so plain equality is enough for both floating point
  // answers.
  fake->SetResult("float", 0.25f);
  fake->SetResult("double", 0.125);
  fake->SetResult("object", NativeObject(object));
  NativeBridge::Register(kClass, fake);

  EXPECT_EQ(NativeBridge::CallStatic<int>(kClass, "int"), 42);
  EXPECT_EQ(NativeBridge::CallStatic<std::int64_t>(kClass, "long"), 5'000'000'000);
  EXPECT_TRUE(NativeBridge::CallStatic<bool>(kClass, "bool"));
  EXPECT_EQ(NativeBridge::CallStatic<std::string>(kClass, "string"), "2.3.4");
  EXPECT_EQ(NativeBridge::CallStatic<float>(kClass, "float"), 0.25f);
  EXPECT_EQ(NativeBridge::CallStatic<double>(kClass, "double"), 0.125);
  // Compares pointers: the caller must get the very instance that was set as the answer.
  EXPECT_EQ(NativeBridge::CallStatic<NativeObject>(kClass, "object"), object);
  EXPECT_FALSE(console.Contains("expected"));
}

// The type to read is a template argument and cannot be stored as data, so each row carries a
// function with the type fixed in it. The lambdas capture nothing, which lets them convert to
// plain function pointers.
struct MismatchCase {
  const char* name;
  NativeValue answer;
  // Reads the answer through the typed helper and reports whether it got the neutral value.
  bool (*readsNeutral)(engine::NativeClass&);
};

// No conversion is attempted, not even a lossless one: the int 7 read as a 64-bit integer gives 0,
// and the string "true" read as a bool gives false.
TEST_F(NativeBridgeTest, AnAnswerOfAnotherTypeIsLoggedAndGivesTheNeutralValue) {
  const std::vector<MismatchCase> cases = {
      {"int read as string", NativeValue(5),
       [](engine::NativeClass& c) { return c.CallStatic<std::string>("m").empty(); }},
      {"long read as int", NativeValue(std::int64_t{7}),
       [](engine::NativeClass& c) { return c.CallStatic<int>("m") == 0; }},
      {"int read as long", NativeValue(7),
       [](engine::NativeClass& c) { return c.CallStatic<std::int64_t>("m") == 0; }},
      {"string read as bool", NativeValue("true"),
       [](engine::NativeClass& c) { return !c.CallStatic<bool>("m"); }},
      {"void read as int", NativeValue(), [](engine::NativeClass& c) { return c.CallStatic<int>("m") == 0; }},
      {"double read as float", NativeValue(1.5),
       [](engine::NativeClass& c) { return c.CallStatic<float>("m") == 0; }},
      {"string read as object", NativeValue("x"),
       [](engine::NativeClass& c) { return c.CallStatic<NativeObject>("m") == nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each row, so the count of exactly one line below belongs to this row
    // alone.
    test::ConsoleLines lines;
    fake->SetResult("m", c.answer);
    EXPECT_TRUE(c.readsNeutral(*fake));
    ASSERT_EQ(lines.lines().size(), 1u);
    EXPECT_EQ(lines.lines()[0].type, engine::LogType::Error);
    // The log line must name both the class and the method, or a mismatch could not be traced to
    // its call.
    EXPECT_NE(lines.lines()[0].text.find(std::string(kClass) + ".m"), std::string::npos)
        << lines.lines()[0].text;
  }
}

TEST_F(NativeBridgeTest, AVoidCallIgnoresAnyAnswer) {
  fake->SetResult("m", 3);
  // Without a type argument the caller wants no answer, so the 3 is not a mismatch and must not be
  // logged as one.
  fake->CallStatic("m");
  EXPECT_FALSE(console.Contains("expected"));
}

// The fake is deliberately left unregistered here. The neutral values are 0, the empty string,
// false and a null object.
TEST_F(NativeBridgeTest, CallingThroughAMissingClassIsLoggedAndGivesNeutralValues) {
  EXPECT_EQ(NativeBridge::CallStatic<int>(kClass, "readData", std::string("k")), 0);
  EXPECT_EQ(NativeBridge::CallStatic<std::string>(kClass, "getVersionName"), "");
  EXPECT_FALSE(NativeBridge::CallStatic<bool>(kClass, "isNewVersion"));
  EXPECT_EQ(NativeBridge::CallStatic<NativeObject>(kClass, "instance"), nullptr);
  NativeBridge::CallStatic(kClass, "gameStart");
  // Five calls were made above, so each one logs exactly one line, the void call included.
  EXPECT_EQ(console.lines().size(), 5u);
  EXPECT_TRUE(console.Contains(std::string(kClass) + " is not available; gameStart was not called"));
}

// Unlike a missing class or a wrong answer type, an exception is not turned into a neutral value;
// callers of the bridge have to expect it.
TEST_F(NativeBridgeTest, AFailureInsideTheNativeMethodReachesTheCaller) {
  // The return type is written out because a body that only throws would be deduced as returning
  // void.
  fake->SetHandler("m", [](const NativeArgs&) -> NativeValue { throw std::runtime_error("native crash"); });
  NativeBridge::Register(kClass, fake);
  EXPECT_THROW(NativeBridge::CallStatic<int>(kClass, "m"), std::runtime_error);
}

// Inherits the reset around each test. All noting receivers of a test append to the one list, so
// it shows the order across receivers and not just within each.
class NativeCallbackTest : public NativeBridgeTest {
 protected:
  // A receiver that notes "receiver:method:json" for every delivery.
  NativeBridge::Receiver Noting(std::string name) {
    // The name is captured by value because the parameter is gone once Noting returns. The
    // captured fixture pointer means that the receiver may run only while the test object lives.
    return NativeBridge::Receiver([this, name](std::string_view method, std::string_view json) {
      // The views are copied into a string of the list's own, so the notes do not depend on how
      // long the queued text lives.
      got.push_back(name + ":" + std::string(method) + ":" + std::string(json));
    });
  }
  std::vector<std::string> got;
};

TEST_F(NativeCallbackTest, CallbacksWaitForDeliveryAndArriveInOrder) {
  NativeBridge::RegisterReceiver("AnySDKMono", Noting("sdk"));
  NativeBridge::RegisterReceiver("DeviceMono", Noting("device"));
  NativeBridge::DeliverCallback("AnySDKMono", "onLoginResult", R"({"code":0})");
  NativeBridge::DeliverCallback("DeviceMono", "OnDeviceEvent", R"({"event":"SplashScreenOk"})");
  // Goes back to the first receiver, so a delivery grouped by receiver would fail the order check
  // below.
  NativeBridge::DeliverCallback("AnySDKMono", "onAdResult", R"({"type":25})");
  EXPECT_TRUE(got.empty()) << "callbacks never run inside the native call that queued them";
  EXPECT_EQ(NativeBridge::PendingCount(), 3u);
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{R"(sdk:onLoginResult:{"code":0})",
                                           R"(device:OnDeviceEvent:{"event":"SplashScreenOk"})",
                                           R"(sdk:onAdResult:{"type":25})"}));
  EXPECT_EQ(NativeBridge::PendingCount(), 0u);
}

TEST_F(NativeCallbackTest, ACallbackForAnUnknownReceiverIsLoggedAndDropped) {
  NativeBridge::RegisterReceiver("DeviceMono", Noting("device"));
  // Queued ahead of the good callback, to show that an unknown name does not stop the rest of the
  // delivery.
  NativeBridge::DeliverCallback("Nobody", "OnDeviceEvent", "{}");
  NativeBridge::DeliverCallback("DeviceMono", "OnDeviceEvent", "{}");
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"device:OnDeviceEvent:{}"}));
  EXPECT_TRUE(console.Contains("no receiver named Nobody"));
  // The callback for Nobody is not kept for a later try, even if such a receiver is registered
  // afterwards.
  EXPECT_EQ(NativeBridge::PendingCount(), 0u);
}

// The throwing receiver comes first in the queue, so the second callback arrives only if the
// exception is caught for each callback separately.
TEST_F(NativeCallbackTest, AThrowingReceiverIsReportedAndTheOthersStillGetTheirs) {
  NativeBridge::RegisterReceiver("Bad", NativeBridge::Receiver([](std::string_view, std::string_view) {
                                   throw std::runtime_error("receiver failed");
                                 }));
  NativeBridge::RegisterReceiver("Good", Noting("good"));
  NativeBridge::DeliverCallback("Bad", "m", "1");
  NativeBridge::DeliverCallback("Good", "m", "2");
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"good:m:2"}));
  EXPECT_TRUE(console.Contains("receiver failed"));
}

// Each delivery to Echo queues another callback. If a delivery also took those queued while it
// runs, DeliverPending would never return here.
TEST_F(NativeCallbackTest, ACallbackQueuedDuringDeliveryWaitsForTheNextOne) {
  NativeBridge::RegisterReceiver("Echo",
                                 NativeBridge::Receiver([this](std::string_view method, std::string_view) {
                                   got.emplace_back(method);
                                   NativeBridge::DeliverCallback("Echo", "again", "{}");
                                 }));
  NativeBridge::DeliverCallback("Echo", "first", "{}");
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"first"}));
  EXPECT_EQ(NativeBridge::PendingCount(), 1u);
  // Delivers "again" and queues one more, which is left for the reset in TearDown.
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "again"}));
}

// Registering under a taken name replaces the receiver. Unregistering therefore takes the receiver
// too, so that a late clean-up by the old owner leaves the new one in place.
TEST_F(NativeCallbackTest, UnregisteringRemovesOnlyAnEqualReceiver) {
  const auto first = Noting("first");
  const auto second = Noting("second");
  NativeBridge::RegisterReceiver("DeviceMono", first);
  NativeBridge::RegisterReceiver("DeviceMono", second);
  NativeBridge::UnregisterReceiver("DeviceMono", first);
  ASSERT_TRUE(NativeBridge::HasReceiver("DeviceMono")) << "a replaced receiver must not remove its successor";
  NativeBridge::DeliverCallback("DeviceMono", "m", "{}");
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"second:m:{}"}));
  NativeBridge::UnregisterReceiver("DeviceMono", second);
  EXPECT_FALSE(NativeBridge::HasReceiver("DeviceMono"));
}

TEST_F(NativeCallbackTest, AReceiverMayUnregisterItselfWhileItRuns) {
  NativeBridge::Receiver self;
  // Captured by reference because self is still empty when the lambda is built; a copy would never
  // equal the registered receiver.
  self = NativeBridge::Receiver([this, &self](std::string_view method, std::string_view) {
    got.emplace_back(method);
    // Removes the registration while its own function is running, so the bridge must keep that
    // function alive until it returns.
    NativeBridge::UnregisterReceiver("Once", self);
  });
  NativeBridge::RegisterReceiver("Once", self);
  NativeBridge::DeliverCallback("Once", "a", "{}");
  NativeBridge::DeliverCallback("Once", "b", "{}");
  NativeBridge::DeliverPending();
  // Both callbacks were queued while the receiver existed, yet "b" finds none: the name is looked
  // up for each callback just before it is delivered.
  EXPECT_EQ(got, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(console.Contains("no receiver named Once"));
}

TEST_F(NativeCallbackTest, AnUnpumpedQueueStopsGrowingAtItsLimit) {
  // The bound is inclusive, so one callback more than the limit is queued: with a limit of N the
  // numbers run from 0 to N, and N is the one refused.
  for (std::size_t i = 0; i <= NativeBridge::kMaxPendingCallbacks; ++i)
    NativeBridge::DeliverCallback("DeviceMono", "m", std::to_string(i));
  EXPECT_EQ(NativeBridge::PendingCount(), NativeBridge::kMaxPendingCallbacks);
  EXPECT_TRUE(console.Contains("dropped"));
  // Registering only now works because receivers are looked up at delivery, not when a callback is
  // queued.
  NativeBridge::RegisterReceiver("DeviceMono", Noting("d"));
  NativeBridge::DeliverPending();
  ASSERT_EQ(got.size(), NativeBridge::kMaxPendingCallbacks);
  EXPECT_EQ(got.front(), "d:m:0") << "the oldest callbacks are kept";
}

// Order is promised within a thread only; callbacks of different threads may interleave freely, so
// the numbers are collected per thread.
TEST_F(NativeCallbackTest, CallbacksPostedFromOtherThreadsArriveOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Has no lock, which holds only as long as the receiver runs on the main thread; the flag below
  // checks just that.
  std::map<std::string, std::vector<int>> byThread;
  bool offMainThread = false;
  NativeBridge::RegisterReceiver("AnySDKMono",
                                 NativeBridge::Receiver([&](std::string_view method, std::string_view json) {
                                   // Accumulates, so a single delivery on the wrong thread stays
                                   // visible to the end.
                                   offMainThread |= std::this_thread::get_id() != mainThread;
                                   byThread[std::string(method)].push_back(std::stoi(std::string(json)));
                                 }));
  NativeBridge::DeliverCallback("AnySDKMono", "main", "0");
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([t] {
      for (int i = 0; i < kEach; ++i)
        NativeBridge::PostCallback("AnySDKMono", "t" + std::to_string(t), std::to_string(i));
    });
  // The main thread keeps delivering while the others post.
  for (int frame = 0; frame < 50; ++frame) NativeBridge::DeliverPending();
  // Joined before the last delivery, because the 50 rounds above may end before the threads have
  // posted everything.
  for (std::thread& poster : posters) poster.join();
  NativeBridge::DeliverPending();
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(byThread["main"], std::vector<int>{0});
  for (int t = 0; t < kThreads; ++t) {
    // Looking up a thread that delivered nothing creates an empty list, so the size check fails
    // instead of the loop reading past the end.
    const std::vector<int>& got = byThread["t" + std::to_string(t)];
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kEach)) << "thread " << t;
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(got[i], i) << "thread " << t << " out of order";
  }
}

TEST_F(NativeCallbackTest, APostedCallbackWaitsForTheNextDeliveryAndResetFreesTheUndelivered) {
  NativeBridge::RegisterReceiver("DeviceMono", Noting("device"));
  NativeBridge::PostCallback("DeviceMono", "OnDeviceEvent", "{}");
  EXPECT_TRUE(got.empty());
  NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{"device:OnDeviceEvent:{}"}));
  NativeBridge::PostCallback("DeviceMono", "OnDeviceEvent", "late");
  NativeBridge::Reset();  // AddressSanitizer reports the node if it were lost
  // Registered again so that a surviving "late" would reach the list; without a receiver it would
  // be dropped and the count would be 1 either way.
  NativeBridge::RegisterReceiver("DeviceMono", Noting("device"));
  NativeBridge::DeliverPending();
  EXPECT_EQ(got.size(), 1u) << "a reset forgets posted callbacks too";
}

}  // namespace
