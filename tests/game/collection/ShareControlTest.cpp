// The share pipeline: layout switch around a capture into a fresh picture,
// the wait for the file, the platform choice, and one share at a time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "game/collection/ShareControl.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/interface/IShareSDK.h"
#include "support/HeadlessEngine.h"

namespace {

// A fresh folder standing in for the data folder, removed afterwards.
class TempFolder {
 public:
  // The folder name joins the process id and the test name, so test processes running side by side
  // never share a folder.
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("catmerge-share-" + TestName())) {
    // Clears whatever an earlier process with the same id and test name may have left, so the test
    // starts with an empty folder.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code the removal reports failure instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::string TestName() {
    // The test info is null outside a running test, so a TempFolder may only be built while one
    // runs, as a fixture member is.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::to_string(::getpid()) + "-" + info->name();
  }
  std::filesystem::path path_;
};

using Orvane::Framework::SDK::AnySDK;

// A device whose supported platforms the test picks; it records each share.
class RecordingShare : public Orvane::Framework::Interface::IShareSDK {
 public:
  explicit RecordingShare(std::vector<int> supported) : supported_(std::move(supported)) {}
  bool ShareContent(int platform, const Orvane::Framework::SDK::ShareContent& content) override {
    shares.push_back({platform, content.ImagePath(), content.ShareContentType()});
    return true;
  }
  bool IsSupportPlatform(int platform) override {
    return std::find(supported_.begin(), supported_.end(), platform) != supported_.end();
  }
  struct Sent {
    int platform;
    std::string path;
    int type;
  };
  // One entry per share in call order, so the size tells how many shares reached the device.
  std::vector<Sent> shares;

 private:
  std::vector<int> supported_;
};

class ShareControlTest : public ::testing::Test {
 protected:
  ShareControlTest() {
    engine.world().RegisterScene(0, "Main", {});
    engine.world().LoadScene(0);
    engine.RunFrame();
    // The real data path is read before it is replaced; the destructor needs it to put the path
    // back.
    previousData = engine::AppPaths::PersistentDataPath();
    engine::AppPaths::SetPersistentDataPath(folder.path());
    ShareControl::ResetForTests();
    // The capture writes a small file and notes what the screen showed at that moment.
    ShareControl::SetCaptureForTests([this](const std::string& path) {
      // Noted before the failure check, so a capture that writes nothing still counts as an
      // attempt.
      capturedInShareLayout.push_back(shareLayout);
      // Returning false without touching the path leaves no file for the share to find.
      if (!captureWrites) return false;
      std::ofstream(path) << "new";
      return true;
    });
  }
  ~ShareControlTest() override {
    ShareControl::ResetForTests();
    if (const auto& sdk = AnySDK::Instance()->Sdk()) sdk->SetShareSDK(nullptr);
    // The destructor body runs before the members are destroyed, so the data path already points
    // back when the folder deletes itself.
    engine::AppPaths::SetPersistentDataPath(previousData);
  }

  // The SDK and the test share ownership of the device, so the test can read the recorded shares
  // afterwards. Each call replaces the device before it and starts with an empty list.
  std::shared_ptr<RecordingShare> Device(std::vector<int> supported) {
    auto device = std::make_shared<RecordingShare>(std::move(supported));
    AnySDK::Instance()->Sdk()->SetShareSDK(device);
    return device;
  }

  // The first callback turns the share layout on and the second turns it off, so shareLayout tells
  // at any moment which of the two ran last.
  bool StartShare() {
    return ShareControl::Share(
        ShareControl::PathName(), ShareControl::SHARE_PHOTO_NAME, [this] { shareLayout = true; },
        [this] { shareLayout = false; });
  }

  void RunFrames(int frames) { test::RunFrames(engine, frames); }

  engine::Engine engine{test::HeadlessConfig()};
  TempFolder folder;
  std::filesystem::path previousData;
  bool shareLayout = false;
  bool captureWrites = true;
  std::vector<bool> capturedInShareLayout;
};

TEST_F(ShareControlTest, ThePictureIsTakenInTheShareLayoutAndGoesToTheFirstSupportedPlatform) {
  struct Case {
    std::vector<int> supported;
    int expected;  // 0: nothing shared
  };
  // With 1 and 3 supported the picture goes to 1, with only 3 it goes to 3, and with neither
  // nothing is sent, though the outcome is still counted.
  for (const Case& c : {Case{{1, 3}, 1}, Case{{3}, 3}, Case{{}, 0}}) {
    SCOPED_TRACE(testing::Message() << "expected platform " << c.expected);
    auto device = Device(c.supported);
    // The counter is reset once per test, not per case, so it grows over the loop and each case
    // compares against its own starting value.
    const int before = ShareControl::LastOutcome().count;
    ASSERT_TRUE(StartShare());
    EXPECT_TRUE(shareLayout);  // the layout switches at once
    RunFrames(10);
    EXPECT_FALSE(shareLayout);
    // The capture saw the share layout although it is off again by now, so the switch back came
    // after the picture.
    EXPECT_EQ(capturedInShareLayout.back(), true);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "ScreenShot.png"));
    EXPECT_EQ(ShareControl::LastOutcome().count, before + 1);
    EXPECT_EQ(ShareControl::LastOutcome().lastPlatform, c.expected);
    EXPECT_EQ(ShareControl::LastOutcome().lastPath, (folder.path() / "ScreenShot.png").string());
    if (c.expected == 0) {
      EXPECT_TRUE(device->shares.empty());
    } else {
      ASSERT_EQ(device->shares.size(), 1u);
      EXPECT_EQ(device->shares[0].platform, c.expected);
      EXPECT_EQ(device->shares[0].path, (folder.path() / "ScreenShot.png").string());
      EXPECT_EQ(device->shares[0].type, 2);  // an image
    }
    EXPECT_FALSE(ShareControl::IsSharing());
  }
}

TEST_F(ShareControlTest, AFailedCaptureNeverSharesTheOldPicture) {
  auto device = Device({1});
  // An old picture sits at the very path the share uses. The capture writes nothing here, so the
  // file being gone at the end shows that the pipeline deleted it and could not mistake it for a
  // new one.
  std::ofstream(folder.path() / "ScreenShot.png") << "old";
  captureWrites = false;
  ASSERT_TRUE(StartShare());
  // A second of waiting at 45 frames a second, and a little more.
  RunFrames(60);
  EXPECT_TRUE(device->shares.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "ScreenShot.png"));
  // A share given up for want of a file is not counted as an outcome, unlike one that merely finds
  // no supported platform.
  EXPECT_EQ(ShareControl::LastOutcome().count, 0);
  EXPECT_FALSE(shareLayout);
  EXPECT_FALSE(ShareControl::IsSharing());
}

TEST_F(ShareControlTest, ASecondShareWhileOneRunsIsRefusedAndALaterOneRuns) {
  auto device = Device({1});
  ASSERT_TRUE(StartShare());
  // Two frames are few enough that the first share is still under way when the second one asks.
  RunFrames(2);
  EXPECT_TRUE(ShareControl::IsSharing());
  int secondRan = 0;
  // Both callbacks raise the same counter, so a zero later proves that the refused call switched
  // the layout neither on nor off under the running share.
  EXPECT_FALSE(ShareControl::Share(
      ShareControl::PathName(), ShareControl::SHARE_PHOTO_NAME, [&secondRan] { ++secondRan; },
      [&secondRan] { ++secondRan; }));
  RunFrames(10);
  EXPECT_EQ(secondRan, 0);
  EXPECT_EQ(device->shares.size(), 1u);
  // A single capture shows that the refused share was not queued to run later.
  EXPECT_EQ(capturedInShareLayout.size(), 1u);

  ASSERT_TRUE(StartShare());
  RunFrames(10);
  EXPECT_EQ(device->shares.size(), 2u);
}

TEST_F(ShareControlTest, AFileNameThatLeavesTheDataFolderIsRefused) {
  // The names cover a step up to the parent, a subfolder, an empty name and the bare parent.
  // Refusal comes from the call itself, before any frame runs, and leaves the pipeline free.
  for (const char* name : {"../ScreenShot.png", "a/b.png", "", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ShareControl::Share(ShareControl::PathName(), name, {}, {}));
  }
  EXPECT_FALSE(ShareControl::IsSharing());
}

TEST_F(ShareControlTest, ASceneChangeDuringAShareFreesThePipeline) {
  Device({1});
  engine.world().RegisterScene(1, "Other", {});
  ASSERT_TRUE(StartShare());
  // The scene is replaced while the share is still running. If the sharing state stayed set, each
  // later share would be refused, which the last check rules out by starting another.
  engine.world().LoadScene(1);
  RunFrames(3);
  EXPECT_FALSE(ShareControl::IsSharing());
  EXPECT_TRUE(StartShare());
}

}  // namespace
