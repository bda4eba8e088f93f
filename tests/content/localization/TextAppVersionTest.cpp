// TextAppVersion: the version label shows the version it was given, or else
// the version name the device reports for the app.

#include "content/localization/TextAppVersion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/device/Device.h"
#include "tests/framework/device/HostPluginFixture.h"

namespace {

using Orvane::Framework::Device::Device;
using DeviceSingleton = Orvane::Framework::Utility::TSingleton<Device>;

// Runs TextAppVersion against a fake host plug-in that records the calls made to it, so a test can
// tell where the shown version came from.
class TextAppVersionTest : public device_test::HostPluginFixture {
 protected:
  engine::Engine engine{test::HeadlessConfig()};

  void SetUp() override {
    HostPluginFixture::SetUp();
    host->SetResult("getVersionName", engine::NativeValue("2.3.4"));
    // Drops a device left over from an earlier test, so that this test's host answers for a new
    // one.
    ForgetDevice();
  }
  void TearDown() override {
    // The device goes before the host it was used with is torn down.
    ForgetDevice();
    HostPluginFixture::TearDown();
  }
  static void ForgetDevice() {
    // HasInstance is asked first so that there is something to dispose. The qualified name picks
    // the singleton base's Dispose.
    if (Device::HasInstance()) Device::Instance()->DeviceSingleton::Dispose();
  }

  // The Text is added before TextAppVersion and carries a placeholder, so a label that was not
  // filled in is recognisable.
  static engine::UI::Text* VersionLabel(const std::string& appVersion) {
    auto* go = engine::GameObject::Create("Version");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::UI::Text>();
    text->SetText("v0.0");
    go->AddComponent<TextAppVersion>(appVersion);
    return text;
  }
};

TEST_F(TextAppVersionTest, ShowsTheVersionItWasGiven) {
  engine::UI::Text* text = VersionLabel("Ver 1.0.7");
  EXPECT_EQ(text->text(), "v0.0") << "nothing happens before it starts";
  test::RunFrames(engine, 1);
  EXPECT_EQ(text->text(), "Ver 1.0.7");
  // A given version wins outright: the host is not even asked.
  EXPECT_EQ(host->CountOf("getVersionName"), 0u);
}

TEST_F(TextAppVersionTest, WithoutAVersionShowsTheDevicesVersionName) {
  engine::UI::Text* text = VersionLabel("");
  test::RunFrames(engine, 1);
  EXPECT_EQ(text->text(), "2.3.4");
  // The name from the device is also stored in the component, not only shown.
  EXPECT_EQ(text->gameObject()->GetComponent<TextAppVersion>()->AppVersion, "2.3.4");
}

// The frame must complete without a Text to write to.
TEST_F(TextAppVersionTest, WithoutATextBesideItOnlyALineIsWritten) {
  engine::GameObject::Create("Bare")->AddComponent<TextAppVersion>("1.0");
  test::RunFrames(engine, 1);
  EXPECT_TRUE(console.Contains("TextAppVersion on Bare has no Text"));
}

}  // namespace
