/*
 * Swaps the process-wide state that the save code reads for pieces this fixture owns, then lets
 * tests drive the save code and inspect what it left behind. SetUp installs raw pointers to store_
 * and clock_, so TearDown has to uninstall them before the fixture's members are destroyed. A test
 * reads its results back through the store, the folder and the captured lines. A derived fixture
 * that overrides SetUp or TearDown has to call the ones here as well, or the test runs against
 * whatever was installed before.
 */
#pragma once
// Base of the player-record tests: every test gets an empty in-memory
// preference store, its own persistent data folder, a virtual clock standing
// at 2020-05-01T10:20:30.1234567+08:00, cleared process flags, preference
// saves (not files), neutral record rules, and the console lines captured.
// Everything is put back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppPaths.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTime.h"
#include "engine/time/GameClock.h"
#include "engine/time/VirtualClock.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/SLMaster.h"
#include "support/ConsoleCapture.h"

namespace save_test {

// The clock's start as the record writes it.
inline constexpr std::string_view kNowText = "2020-05-01T10:20:30.1234567+08:00";

// The last argument is the UTC offset in minutes, 8 * 60 = 480, and 1234567 is the seven-digit
// fraction of the second. Keep it in step with kNowText.
inline engine::DateTime StartTime() {
  return engine::DateTime::FromParts(2020, 5, 1, 10, 20, 30, 1234567, 8 * 60);
}

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id, suite and test name keep test processes that run side by side out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("catmerge-save-" + std::to_string(::getpid()) + "-" +
                                                        info->test_suite_name() + "-" + info->name());
    // Process ids get reused, so a folder from an aborted run may still be there. Removing a
    // missing folder is not an error.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    oldData_ = engine::AppPaths::PersistentDataPath();
    engine::AppPaths::SetPersistentDataPath(folder_);

    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    engine::InstallGameClock(&clock_);
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerPrefsSystem::SetIsDelete(false);
    SLMaster::SetUseFileSaves(false);
    PlayerDataSystem::Instance()->SetRules(nullptr);
    Orvane::Framework::OVLog::Uninstall();
    console_.emplace();
  }

  void TearDown() override {
    // An optional lets the capture end here, at a chosen point, instead of with the fixture
    // object.
    console_.reset();
    PlayerDataSystem::Instance()->SetRules(nullptr);
    SLMaster::SetUseFileSaves(false);
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerPrefsSystem::SetIsDelete(false);
    engine::InstallGameClock(nullptr);
    engine::InstallPreferences(nullptr);
    engine::AppPaths::SetPersistentDataPath(oldData_);
    std::error_code ignored;
    // A test may take away access to its folder to force a failed save, and remove_all could not
    // empty it then. Errors go to `ignored`, so cleanup does not throw.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::PreferenceStore& Store() { return *store_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Usable only between SetUp and TearDown, because console_ is empty outside them.
  std::vector<std::string> Lines() const { return console_->Texts(); }
  void ClearLines() { console_->Clear(); }
  // True when a whole line equals `line`.
  bool LoggedLine(std::string_view line) const { return console_->HasLine(line); }
  bool LoggedFragment(std::string_view fragment) const { return console_->Contains(fragment); }

  // A missing file reads as an empty string, so check existence separately when the difference
  // matters. Binary mode keeps line endings as stored.
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Replaces existing content. The temporary stream closes at the end of the statement, so the
  // text is written out before the method returns.
  static void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  engine::VirtualClock clock_{StartTime()};

 private:
  std::filesystem::path folder_;
  std::filesystem::path oldData_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::optional<test::ConsoleCapture> console_;
};

}  // namespace save_test
