/*
 * Lets device code make its native calls without a phone and records what arrives. The fixture
 * scripts the chain that starts at the host class, and a derived test builds a device on top of
 * it, sets an answer on the host and reads the recorded calls back. The table holds the expected
 * traffic as data, and its rows take an IDevice, so one list can check any implementation of that
 * interface. Creating a backend already causes calls on the host, so clear the records before
 * counting those of a single operation.
 */
#pragma once
// Test helper: a scripted HostPlugin registered with the native bridge under
// the game's plug-in name, whose "instance" answers a plug-in object whose
// "getContext" answers an activity object, and the table of every device
// operation with the native call it must make.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecordingNativeClass.h"
#include "framework/device/IDevice.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/platform/NativeValuePrinter.h"

namespace device_test {

using engine::NativeArgs;
using engine::NativeValue;
using Orvane::Framework::Device::DevicePermissionCode;
using Orvane::Framework::Device::DevicePermissionType;
using Orvane::Framework::Device::IDevice;

// A derived fixture that overrides SetUp must call this one before it creates a device, and one
// that overrides TearDown must still call the one here, or the scripted class stays registered for
// the next test.
class HostPluginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start from an empty bridge, so that no native class registered by an earlier test can
    // influence which backend is picked.
    engine::NativeBridge::Reset();
    // With a logger installed, OVLog messages go to it. Without one they reach the console, where
    // the capture below can see them.
    Orvane::Framework::OVLog::Uninstall();
    host = std::make_shared<engine::RecordingNativeClass>(
        std::string(Orvane::Framework::Device::NativePlugin::HostPlugin));
    pluginObject = std::make_shared<engine::RecordingNativeClass>("HostPlugin instance");
    activity = std::make_shared<engine::RecordingNativeClass>("activity");
    // The two results form the chain: "instance" on the host gives pluginObject, and "getContext"
    // on that gives activity. Both are set before the host is registered, so no caller can find it
    // half scripted.
    host->SetResult("instance", engine::NativeObject(pluginObject));
    pluginObject->SetResult("getContext", engine::NativeObject(activity));
    engine::NativeBridge::Register(std::string(Orvane::Framework::Device::NativePlugin::HostPlugin), host);
  }
  void TearDown() override { engine::NativeBridge::Reset(); }

  // Operations are recorded here, on the class itself, together with the "instance" call made
  // while a backend starts. The fixture shares ownership with the bridge, so the records stay
  // readable after a bridge reset.
  std::shared_ptr<engine::RecordingNativeClass> host;
  std::shared_ptr<engine::RecordingNativeClass> pluginObject;
  std::shared_ptr<engine::RecordingNativeClass> activity;
  // Being a member, it captures from before SetUp until the fixture is destroyed, so messages
  // logged while a device is created are included.
  test::ConsoleLines console;
};

// One row of the table: script `answer` for `method`, call `run`, then compare the single recorded
// call with `method` and `args`, and the returned value with `result`.
struct DeviceCallCase {
  const char* operation;
  // Takes the interface, so the same row can drive the facade or a bare backend.
  std::function<NativeValue(IDevice&)> run;  // the operation's result; void ones give NativeValue()
  const char* method;                        // the HostPlugin method it must call
  // Types count as well as values: the vibration time is an int64 while the stored number 42 is an
  // int.
  NativeArgs args;                           // with exactly these argument types and values
  // Kept apart from `result`, so a row can also describe an operation that hands back something
  // other than the plug-in's raw answer.
  NativeValue answer;                        // what the plug-in answers
  NativeValue result;                        // what the operation must hand back
};

// For void operations the lambdas use the comma operator: the call runs first, then an empty
// NativeValue is returned. The second Vibrate row guards the width of the argument: 5,000,000,000
// cut to 32 bits would arrive as 705,032,704 (5,000,000,000 - 4,294,967,296). Permission types and
// codes cross the bridge as plain ints, so T::Nearby with C::Nearby must arrive as 192 and 2. A
// changed enum value therefore fails here. CheckPermission has a granted and a denied row, so a
// constant answer cannot pass both.
inline std::vector<DeviceCallCase> DeviceCallCases() {
  using T = DevicePermissionType;
  using C = DevicePermissionCode;
  // The empty value serves twice in the void rows: as what the plug-in answers and as what the
  // operation gives back.
  const auto none = NativeValue();
  return {
      {"SaveData",
       [](IDevice& d) { return d.SaveData("coins", 42), NativeValue(); },
       "saveData",
       {NativeValue("coins"), NativeValue(42)},
       none,
       none},
      {"ReadData",
       [](IDevice& d) { return NativeValue(d.ReadData("coins")); },
       "readData",
       {NativeValue("coins")},
       NativeValue(17),
       NativeValue(17)},
      {"EraseData",
       [](IDevice& d) { return d.EraseData("coins"), NativeValue(); },
       "eraseData",
       {NativeValue("coins")},
       none,
       none},
      {"Vibrate",
       [](IDevice& d) { return d.Vibrate(1500), NativeValue(); },
       "vibrate",
       {NativeValue(std::int64_t{1500})},
       none,
       none},
      {"Vibrate beyond 32 bits",
       [](IDevice& d) { return d.Vibrate(5'000'000'000), NativeValue(); },
       "vibrate",
       {NativeValue(std::int64_t{5'000'000'000})},
       none,
       none},
      {"GetAppVersionCode",
       [](IDevice& d) { return NativeValue(d.GetAppVersionCode()); },
       "getVersionCode",
       {},
       NativeValue(321),
       NativeValue(321)},
      {"GetAppVersionName",
       [](IDevice& d) { return NativeValue(d.GetAppVersionName()); },
       "getVersionName",
       {},
       NativeValue("2.3.4"),
       NativeValue("2.3.4")},
      {"GameStart", [](IDevice& d) { return d.GameStart(), NativeValue(); }, "gameStart", {}, none, none},
      {"RestartApp", [](IDevice& d) { return d.RestartApp(), NativeValue(); }, "restartApp", {}, none, none},
      {"JumpToAppMarket",
       [](IDevice& d) { return NativeValue(d.JumpToAppMarket("com.tencent.android.qqdownloader")); },
       "jumpToAppMarket",
       {NativeValue("com.tencent.android.qqdownloader")},
       NativeValue(true),
       NativeValue(true)},
      {"OpenURL",
       [](IDevice& d) { return NativeValue(d.OpenURL("market://details?id=com.orvane.catmerge")); },
       "openURL",
       {NativeValue("market://details?id=com.orvane.catmerge")},
       NativeValue(true),
       NativeValue(true)},
      {"IsNewVersion",
       [](IDevice& d) { return NativeValue(d.IsNewVersion()); },
       "isNewVersion",
       {},
       NativeValue(true),
       NativeValue(true)},
      {"CheckPermission",
       [](IDevice& d) { return NativeValue(d.CheckPermission(T::Storage)); },
       "checkPermission",
       {NativeValue(25165824)},
       NativeValue(true),
       NativeValue(true)},
      {"CheckPermission denied",
       [](IDevice& d) { return NativeValue(d.CheckPermission(T::Camera)); },
       "checkPermission",
       {NativeValue(4)},
       NativeValue(false),
       NativeValue(false)},
      {"RequestPermission",
       [](IDevice& d) { return d.RequestPermission(T::Nearby, C::Nearby), NativeValue(); },
       "requestPermission",
       {NativeValue(192), NativeValue(2)},
       none,
       none},
      {"GotoPermissionSetting",
       [](IDevice& d) { return d.GotoPermissionSetting(T::Voip, C::Voip), NativeValue(); },
       "gotoPermissionSetting",
       {NativeValue(25166080), NativeValue(100)},
       none,
       none},
      {"ResetApp",
       [](IDevice& d) { return NativeValue(d.ResetApp()); },
       "resetApp",
       {},
       NativeValue(true),
       NativeValue(true)},
  };
}

}  // namespace device_test
