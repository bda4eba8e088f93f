/*
 * Swaps process-wide engine state for the length of one test: SetUp remembers the two application
 * paths before replacing them, then installs a store and a clock that the fixture itself owns.
 * Derived tests write a config into the content folder and run the logging code against it.
 * TearDown clears the logging state first, then detaches the clock and store, and deletes the
 * folder tree last.
 */
#pragma once
// Test helper: gives a test its own content and persistent data folders, an
// in-memory preference store and a virtual game clock, and puts everything
// back (and deletes the folders) afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/AppPaths.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTime.h"
#include "engine/time/GameClock.h"
#include "engine/time/VirtualClock.h"
#include "framework/log/LogConfigurator.h"
#include "framework/log/OVLog.h"

namespace catmerge_test {

class LogTestFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep concurrent runs apart: test T of suite S in process 42
    // gets catmerge-log-42-S-T.
    root_ = std::filesystem::temp_directory_path() / ("catmerge-log-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(Content());
    std::filesystem::create_directories(Data());
    oldContent_ = engine::AppPaths::ContentPath();
    oldData_ = engine::AppPaths::PersistentDataPath();
    engine::AppPaths::SetContentPath(Content());
    engine::AppPaths::SetPersistentDataPath(Data());
    prefs_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(prefs_.get());
    engine::InstallGameClock(&clock_);
    Orvane::Framework::OVLog::Uninstall();
    Orvane::Framework::LogConfigurator::Reset();
  }

  void TearDown() override {
    Orvane::Framework::OVLog::Uninstall();
    Orvane::Framework::LogConfigurator::Reset();
    // The engine is handed raw pointers to clock_ and prefs_, so both must be detached before the
    // fixture destroys them.
    engine::InstallGameClock(nullptr);
    engine::InstallPreferences(nullptr);
    engine::AppPaths::SetContentPath(oldContent_);
    engine::AppPaths::SetPersistentDataPath(oldData_);
    // The error_code overload keeps a failed delete from throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path Root() const { return root_; }
  std::filesystem::path Content() const { return root_ / "content"; }
  std::filesystem::path Data() const { return root_ / "data"; }
  std::filesystem::path ConfigFile() const { return Content() / "Resources" / "Config" / "LogConfig.xml"; }
  engine::PreferenceStore& Prefs() { return *prefs_; }

  void WriteConfig(const std::string& xml) const {
    std::filesystem::create_directories(ConfigFile().parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(ConfigFile(), std::ios::binary) << xml;
  }

  // The configuration the game ships.
  static std::string ShippedConfig() {
    // Without the environment variable the path is found from this source file, three folders up
    // and then into assets/resources.
    const char* fromEnvironment = std::getenv("CATMERGE_TEST_RESOURCES");
    const std::filesystem::path resources =
        fromEnvironment ? std::filesystem::path(fromEnvironment)
                        : std::filesystem::path(__FILE__).parent_path() / "../../../assets/resources";
    return ReadFile(resources / "Config" / "LogConfig.xml");
  }

  // A file that cannot be opened yields an empty string, not an error.
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // 2024-05-01 10:20:30 at +08:00.
  engine::VirtualClock clock_{engine::DateTime::FromParts(2024, 5, 1, 10, 20, 30, 0, 8 * 60)};

 private:
  std::filesystem::path root_;
  std::filesystem::path oldContent_;
  std::filesystem::path oldData_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
};

}  // namespace catmerge_test
