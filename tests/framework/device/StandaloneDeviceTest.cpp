// The desktop backend: its fixed answers, and its key/value store kept in
// the game's preferences and saved on every write.

#include "framework/device/StandaloneDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/NativeValue.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/NativeValuePrinter.h"
#include "tests/framework/prefs/PrefsFixture.h"

namespace {

using engine::NativeValue;
using Orvane::Framework::Device::DeviceDefine;
using Orvane::Framework::Device::DevicePermissionCode;
using Orvane::Framework::Device::DevicePermissionType;
using Orvane::Framework::Device::StandaloneDevice;
using StandaloneDeviceTest = prefs_test::PrefsFixture;

// Wraps every answer in a NativeValue, so that ints, bools and strings fit one table and are
// compared by the same line.
struct AnswerCase {
  const char* operation;
  std::function<NativeValue(StandaloneDevice&)> ask;
  NativeValue expected;
};

TEST_F(StandaloneDeviceTest, AnswersWithItsFixedValues) {
  using T = DevicePermissionType;
  // The enum is cast to int on both sides to fit a NativeValue. The permission rows include None,
  // so even asking for no permission counts as granted here.
  const std::vector<AnswerCase> cases = {
      {"DeviceType", [](StandaloneDevice& d) { return NativeValue(static_cast<int>(d.DeviceType())); },
       NativeValue(static_cast<int>(DeviceDefine::DeviceType::Windows))},
      {"GetVersionCode", [](StandaloneDevice& d) { return NativeValue(d.GetVersionCode()); },
       NativeValue(1000)},
      {"GetAppVersionCode", [](StandaloneDevice& d) { return NativeValue(d.GetAppVersionCode()); },
       NativeValue(1000)},
      {"CheckPermission(Storage)",
       [](StandaloneDevice& d) { return NativeValue(d.CheckPermission(T::Storage)); }, NativeValue(true)},
      {"CheckPermission(None)", [](StandaloneDevice& d) { return NativeValue(d.CheckPermission(T::None)); },
       NativeValue(true)},
      {"CheckPermission(Voip)", [](StandaloneDevice& d) { return NativeValue(d.CheckPermission(T::Voip)); },
       NativeValue(true)},
      {"JumpToAppMarket", [](StandaloneDevice& d) { return NativeValue(d.JumpToAppMarket("com.example")); },
       NativeValue(false)},
      {"IsNewVersion", [](StandaloneDevice& d) { return NativeValue(d.IsNewVersion()); }, NativeValue(false)},
      {"ResetApp", [](StandaloneDevice& d) { return NativeValue(d.ResetApp()); }, NativeValue(false)},
      {"GetDCIMDir", [](StandaloneDevice& d) { return NativeValue(d.GetDCIMDir()); }, NativeValue("")},
  };
  // One device serves all rows, since the questions are independent of each other and of their
  // order.
  StandaloneDevice device;
  device.Init();
  for (const auto& c : cases) EXPECT_EQ(c.ask(device), c.expected) << c.operation;
}

TEST_F(StandaloneDeviceTest, VersionNamesAreTheAppsVersionAsBuilt) {
  StandaloneDevice device;
  const std::string name = device.GetAppVersionName();
  // regex_match must cover the whole string: "1.2.3" passes, while "1.2" and "1.2.3-beta" do not.
  // The number itself is left open, so raising the app's version does not break the test.
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d+\.\d+\.\d+)"))) << name;
  EXPECT_EQ(device.GetVersionName(), name);
}

TEST_F(StandaloneDeviceTest, SavedDataIsStoredAndSavedAtOnce) {
  StandaloneDevice device;
  device.SaveData("NativeCounter", 42);
  // Read from the store directly and not through the device, which shows that the key is used as
  // given, without a prefix.
  EXPECT_EQ(Store().GetInt("NativeCounter", 0), 42);
  EXPECT_FALSE(Store().HasUnsavedChanges()) << "the store is saved by the write itself";
  EXPECT_EQ(device.ReadData("NativeCounter"), 42);
  // A second write replaces the first value, and the sign is kept.
  device.SaveData("NativeCounter", -7);
  EXPECT_EQ(device.ReadData("NativeCounter"), -7);
}

TEST_F(StandaloneDeviceTest, MissingAndErasedDataReadsZero) {
  StandaloneDevice device;
  // Zero stands for a missing key too, so a caller of ReadData cannot tell a stored 0 from no
  // value at all.
  EXPECT_EQ(device.ReadData("Never"), 0);
  device.SaveData("Gone", 5);
  device.EraseData("Gone");
  // ReadData alone could not prove the erasure, because it would also give 0 if the key had been
  // kept with a 0 in it.
  EXPECT_FALSE(Store().HasKey("Gone"));
  EXPECT_EQ(device.ReadData("Gone"), 0);
}

// These calls have nothing to act on at the desktop. RestartApp and Dispose return like the
// others, so the test process simply carries on, with no pending change in the store and no line
// on the console.
TEST_F(StandaloneDeviceTest, TheSilentOperationsLeaveTheStoreAlone) {
  StandaloneDevice device;
  device.Init();
  device.Vibrate(500);
  device.GameStart();
  device.RestartApp();
  device.RequestPermission(DevicePermissionType::Camera, DevicePermissionCode::ScanQrCode);
  device.GotoPermissionSetting(DevicePermissionType::Storage, DevicePermissionCode::Storage);
  device.Dispose();
  EXPECT_FALSE(Store().HasUnsavedChanges());
  EXPECT_TRUE(Lines().empty());
}

TEST_F(StandaloneDeviceTest, OpensWebAddressesInTheBrowserAndTheMarketLinkAsItsWebPage) {
  std::vector<std::string> opened;
  // Stands in for the browser. It accepts every address, so a false from OpenURL below is a
  // refusal by the device and not a failure of the opener.
  engine::UrlOpener::SetHandler([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  StandaloneDevice device;
  // The market link reaches the opener rewritten: its id, com.orvane.catmerge, is carried over
  // into the https address of the store page. A space in the id gets even a market link refused,
  // as the last entry of the list below shows.
  EXPECT_TRUE(device.OpenURL("market://details?id=com.orvane.catmerge"));
  EXPECT_TRUE(device.OpenURL("https://www.orvane.com/catmerge/privacy-policy.html"));
  // Nothing that is not a plain web address reaches the opener.
  for (const char* refused : {"file:///etc/passwd", "https://x.org/a b", "https://x.org/\n-rf", "--help",
                              "javascript:alert(1)", "market://details?id=a b"})
    EXPECT_FALSE(device.OpenURL(refused)) << refused;
  // Comparing the whole list checks the order and also that none of the refused addresses was
  // passed on.
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.orvane.catmerge",
                                      "https://www.orvane.com/catmerge/privacy-policy.html"}));
  // The handler holds a reference to the local `opened`, so it must be replaced before that vector
  // goes out of scope.
  engine::UrlOpener::SetHandler({});
}

}  // namespace
