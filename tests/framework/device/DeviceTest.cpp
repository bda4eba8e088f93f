// The device facade: which backend it picks, what it forwards, and the start
// signal that reaches the native side only once.

#include "framework/device/Device.h"

#include <gtest/gtest.h>

#include "framework/device/AndroidDevice.h"
#include "framework/device/StandaloneDevice.h"
#include "tests/framework/device/HostPluginFixture.h"

namespace {

using device_test::NativeValue;
using Orvane::Framework::Device::AndroidDevice;
using Orvane::Framework::Device::Device;
using Orvane::Framework::Device::DeviceDefine;
using Orvane::Framework::Device::StandaloneDevice;
using DeviceSingleton = Orvane::Framework::Utility::TSingleton<Device>;

// Adds care of the shared Device to the scripted plug-in of the base fixture. A test that takes
// Device::Instance() gets one whose backend was picked during that test, never one left by an
// earlier test.
class DeviceTest : public device_test::HostPluginFixture {
 protected:
  void SetUp() override {
    // The base goes first: it clears the bridge and registers the scripted host, which must be
    // there before a test creates the facade.
    HostPluginFixture::SetUp();
    ForgetInstance();
  }
  void TearDown() override {
    // Let go of the facade while the scripted host is still registered; the base then empties the
    // bridge.
    ForgetInstance();
    HostPluginFixture::TearDown();
  }
  static void ForgetInstance() {
    // The qualified call is needed because Device has a Dispose of its own, which drops the
    // backend but keeps the shared instance. The singleton's version is the one after which
    // Instance() makes a new object. HasInstance comes first so that no facade is created just to
    // be thrown away.
    if (Device::HasInstance()) Device::Instance()->DeviceSingleton::Dispose();
  }
};

TEST_F(DeviceTest, PicksThePhoneBackendWhenTheHostPluginIsThere) {
  Device* device = Device::Instance();
  EXPECT_NE(dynamic_cast<AndroidDevice*>(device->Backend()), nullptr);
  EXPECT_EQ(device->DeviceType(), DeviceDefine::DeviceType::Android);
  EXPECT_EQ(host->CountOf("instance"), 1u) << "the backend is initialised when the facade is created";
  EXPECT_EQ(Device::Instance(), device);
  EXPECT_EQ(host->CountOf("instance"), 1u) << "and only then";
}

TEST_F(DeviceTest, WithoutTheHostPluginTheDesktopBackendAnswersAndTheFallbackIsLogged) {
  struct Case {
    const char* name;
    bool sdkPluginRegistered;  // a bridge that has the SDK but lacks the host class is broken
    engine::LogType expected;
  };
  const Case cases[] = {
      {"desktop: no native class at all", false, engine::LogType::Log},
      {"phone binding without HostPlugin", true, engine::LogType::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetInstance();
    // Takes away the host that SetUp registered, so both rows run without HostPlugin. The second
    // row then registers the SDK class alone.
    engine::NativeBridge::Reset();
    if (c.sdkPluginRegistered)
      engine::NativeBridge::Register(std::string(Orvane::Framework::Device::NativePlugin::SDKPlugin),
                                     std::make_shared<engine::RecordingNativeClass>("SDKPlugin"));
    // Made just before the facade, so the count of one below covers what this row's creation logs
    // and nothing from an earlier row.
    test::ConsoleLines lines;
    Device* device = Device::Instance();
    EXPECT_NE(dynamic_cast<StandaloneDevice*>(device->Backend()), nullptr);
    EXPECT_EQ(device->DeviceType(), DeviceDefine::DeviceType::Windows);
    ASSERT_EQ(lines.lines().size(), 1u) << "the fallback is said once";
    EXPECT_EQ(lines.lines()[0].type, c.expected);
    EXPECT_NE(lines.lines()[0].text.find("HostPlugin"), std::string::npos) << lines.lines()[0].text;
  }
}

TEST_F(DeviceTest, ForwardsEveryOperationUnchanged) {
  for (const auto& c : device_test::DeviceCallCases()) {
    SCOPED_TRACE(c.operation);
    // Each row gets a local Device instead of the shared one, so Init must be called by hand and
    // no state, such as a start signal already sent, passes between rows.
    Device device;
    device.Init();
    // Init itself calls the host ("instance"). Without this clearing, Calls()[0] would be that
    // call and not the one under test.
    host->ClearCalls();
    host->SetResult(c.method, c.answer);
    const NativeValue result = c.run(device);
    ASSERT_EQ(host->Calls().size(), 1u);
    EXPECT_EQ(host->Calls()[0].method, c.method);
    EXPECT_EQ(host->Calls()[0].args, c.args);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(DeviceTest, TwoGameStartsMakeOneNativeCall) {
  Device::Instance()->GameStart();
  Device::Instance()->GameStart();
  EXPECT_EQ(host->CountOf("gameStart"), 1u);
}

TEST_F(DeviceTest, AfterDisposeThereIsNoBackendAndCallsGiveNeutralValues) {
  Device* device = Device::Instance();
  // The scripted 17 makes the later check tell something: a read that still reached the plug-in
  // would give 17, while 0 can only come from the facade.
  host->SetResult("readData", NativeValue(17));
  device->Dispose();
  // Drops the calls recorded while the facade was being created, so the empty list below speaks
  // for the time after Dispose.
  host->ClearCalls();
  EXPECT_EQ(device->Backend(), nullptr);
  EXPECT_EQ(device->DeviceType(), DeviceDefine::DeviceType::UnKnow);
  EXPECT_EQ(device->ReadData("coins"), 0);
  EXPECT_FALSE(device->CheckPermission(Orvane::Framework::Device::DevicePermissionType::Camera));
  EXPECT_EQ(device->GetAppVersionName(), "");
  EXPECT_TRUE(host->Calls().empty());
  EXPECT_TRUE(console.Contains("Device.ReadData called without a device backend"));
  EXPECT_EQ(Device::Instance(), device) << "the shared instance itself stays";
}

}  // namespace
