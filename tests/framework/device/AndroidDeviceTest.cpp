// The phone backend against a scripted HostPlugin: each operation is one
// static call with the plug-in's method name and argument types, and the
// plug-in's answer comes back unchanged.

#include "framework/device/AndroidDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/framework/device/HostPluginFixture.h"

namespace {

using device_test::NativeValue;
using Orvane::Framework::Device::AndroidDevice;
using Orvane::Framework::Device::DeviceDefine;
using AndroidDeviceTest = device_test::HostPluginFixture;

// Init works in two steps: it asks the class for "instance", then asks the object it got for
// "getContext". Each recorder keeps its own list of calls, so the test can tell which of the two
// was asked.
TEST_F(AndroidDeviceTest, InitTakesThePluginObjectAndItsActivity) {
  AndroidDevice device;
  device.Init();
  EXPECT_EQ(host->MethodNames(), (std::vector<std::string>{"instance"}));
  EXPECT_EQ(pluginObject->MethodNames(), (std::vector<std::string>{"getContext"}))
      << "the activity comes from the plug-in object, not from the class";
  EXPECT_EQ(device.plugin(), pluginObject);
  EXPECT_EQ(device.activityContext(), activity);
}

TEST_F(AndroidDeviceTest, WithoutAPluginObjectThereIsNoActivityToAskFor) {
  // The empty object replaces the fixture's answer before Init runs, since Init is where the
  // backend asks for it. Both pointers must then stay null, and "getContext" must not be tried.
  host->SetResult("instance", engine::NativeObject());
  AndroidDevice device;
  device.Init();
  EXPECT_EQ(device.plugin(), nullptr);
  EXPECT_EQ(device.activityContext(), nullptr);
  EXPECT_TRUE(pluginObject->Calls().empty());
}

TEST_F(AndroidDeviceTest, EveryOperationMakesItsNativeCallAndPassesTheAnswerBack) {
  for (const auto& c : device_test::DeviceCallCases()) {
    SCOPED_TRACE(c.operation);
    AndroidDevice device;
    device.Init();
    // Init has already called "instance" on the same recorder, so the list is emptied to leave
    // only the call made by the row.
    host->ClearCalls();
    host->SetResult(c.method, c.answer);
    const NativeValue result = c.run(device);
    // This is an ASSERT because the next lines index the first call; with an empty list they would
    // read past its end.
    ASSERT_EQ(host->Calls().size(), 1u);
    EXPECT_EQ(host->Calls()[0].method, c.method);
    EXPECT_EQ(host->Calls()[0].args, c.args);
    EXPECT_EQ(result, c.result);
    // The streamed message is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(console.lines().empty()) << console.lines().front().text;
  }
}

TEST_F(AndroidDeviceTest, GameStartIsForwardedEveryTimeTheBackendIsAsked) {
  // Only the facade keeps the start signal to once per process.
  AndroidDevice device;
  device.Init();
  device.GameStart();
  device.GameStart();
  EXPECT_EQ(host->CountOf("gameStart"), 2u);
}

// The restart call is recorded on the class, as the table of cases shows, yet it depends on the
// plug-in object having been found. With an empty "instance" answer nothing is sent.
TEST_F(AndroidDeviceTest, RestartAppNeedsThePluginObject) {
  host->SetResult("instance", engine::NativeObject());
  AndroidDevice device;
  device.Init();
  device.RestartApp();
  EXPECT_EQ(host->CountOf("restartApp"), 0u);
}

TEST_F(AndroidDeviceTest, TheFrameworksOwnVersionAndKindNeedNoNativeCall) {
  AndroidDevice device;
  device.Init();
  host->ClearCalls();
  EXPECT_EQ(device.DeviceType(), DeviceDefine::DeviceType::Android);
  EXPECT_EQ(device.GetVersionCode(), 0);
  EXPECT_EQ(device.GetVersionName(), "1.0.0");
  // Dispose comes before the final check, so the empty call list covers it too.
  device.Dispose();
  EXPECT_TRUE(host->Calls().empty());
}

// A wrong type is not converted: the text "17" gives 0 rather than 17, and the number 3 gives an
// empty name. Each log line names the native method, so the mismatch can be traced.
TEST_F(AndroidDeviceTest, AnAnswerOfTheWrongTypeIsLoggedAndGivesTheNeutralValue) {
  AndroidDevice device;
  device.Init();
  host->SetResult("readData", NativeValue("17"));
  host->SetResult("getVersionName", NativeValue(3));
  EXPECT_EQ(device.ReadData("coins"), 0);
  EXPECT_EQ(device.GetAppVersionName(), "");
  EXPECT_TRUE(console.Contains("readData"));
  EXPECT_TRUE(console.Contains("getVersionName"));
}

// Unlike an answer of the wrong type, an exception is not turned into a neutral value. It passes
// through ReadData, so callers that need to go on must catch it themselves.
TEST_F(AndroidDeviceTest, AFailureInsideThePluginReachesTheCaller) {
  AndroidDevice device;
  device.Init();
  host->SetHandler("readData", [](const engine::NativeArgs&) -> NativeValue {
    throw std::runtime_error("java.lang.SecurityException");
  });
  EXPECT_THROW(device.ReadData("coins"), std::runtime_error);
}

}  // namespace
