// The scripted stand-in for native classes that the device and SDK tests
// drive: what it records and how its script answers.

#include "engine/platform/RecordingNativeClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "tests/engine/platform/NativeValuePrinter.h"

namespace {

using engine::NativeArgs;
using engine::NativeValue;
using engine::RecordingNativeClass;

// Checks the scripted native class from both sides: the log of calls it keeps and the answers it
// gives. Calls go in through CallStatic or Call, and the tests read them back by name, by count or
// with their arguments. The last test adds the static NativeBridge, where a handler's callback
// waits until DeliverPending runs.
TEST(RecordingNativeClassTest, RecordsEveryCallInOrderWithItsArguments) {
  RecordingNativeClass fake("Host");
  fake.CallStatic("saveData", "k", 1);
  fake.CallStatic("gameStart");
  fake.CallStatic("saveData", "j", 2);
  EXPECT_EQ(fake.MethodNames(), (std::vector<std::string>{"saveData", "gameStart", "saveData"}));
  EXPECT_EQ(fake.CountOf("saveData"), 2u);
  EXPECT_EQ(fake.CountOf("readData"), 0u);
  const auto saves = fake.CallsTo("saveData");
  ASSERT_EQ(saves.size(), 2u);
  // Index 1 counts only the saveData calls, so it is the third call made overall, with "j" and 2.
  EXPECT_EQ(saves[1].args, (NativeArgs{NativeValue("j"), NativeValue(2)}));
  fake.ClearCalls();
  EXPECT_TRUE(fake.Calls().empty());
}

TEST(RecordingNativeClassTest, AnswersFollowTheScriptOfEachMethod) {
  RecordingNativeClass fake("Host");
  EXPECT_TRUE(fake.Call("unscripted", {}).IsVoid());

  fake.SetResult("readData", 9);
  EXPECT_EQ(fake.Call("readData", {}), NativeValue(9));

  // A handler sees the arguments and replaces a fixed answer, and the other way round.
  fake.SetHandler("readData",
                  [](const NativeArgs& args) { return NativeValue(args.at(0).As<int>().value() * 2); });
  // The handler doubles its first argument: 21 gives 42. The fixed result below then ignores the
  // argument and gives 5.
  EXPECT_EQ(fake.CallStatic<int>("readData", 21), 42);
  fake.SetResult("readData", 5);
  EXPECT_EQ(fake.CallStatic<int>("readData", 21), 5);

  fake.ClearScript("readData");
  EXPECT_TRUE(fake.Call("readData", {}).IsVoid());
}

TEST(RecordingNativeClassTest, AHandlerCanAnswerWithACallback) {
  // The bridge's state is static and shared between tests, so it is reset at both ends of this
  // one.
  engine::NativeBridge::Reset();
  std::vector<std::string> got;
  engine::NativeBridge::RegisterReceiver(
      "AnySDKMono", engine::NativeBridge::Receiver([&](std::string_view method, std::string_view json) {
        got.push_back(std::string(method) + " " + std::string(json));
      }));
  RecordingNativeClass fake("SDKPlugin");
  fake.SetHandler("login", [](const NativeArgs&) {
    engine::NativeBridge::DeliverCallback("AnySDKMono", "onLoginResult", R"({"code":0})");
    return NativeValue();
  });
  fake.CallStatic("login");
  // The handler has already run here, so an empty list shows that the callback was queued and not
  // passed on inside the login call.
  EXPECT_TRUE(got.empty());
  engine::NativeBridge::DeliverPending();
  EXPECT_EQ(got, (std::vector<std::string>{R"(onLoginResult {"code":0})"}));
  engine::NativeBridge::Reset();
}

}  // namespace
