#pragma once
// Base of the preference front-end tests: every test runs on its own empty
// in-memory store installed as the engine's store, with the process flags of
// PlayerPrefsSystem cleared and the console lines captured.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "support/ConsoleCapture.h"

namespace prefs_test {

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerPrefsSystem::SetIsDelete(false);
    PlayerPrefsSystem::SetIsLoading(false);
    // Log lines reach the console only while no file logger is installed.
    Orvane::Framework::OVLog::Uninstall();
    console_.emplace();
  }

  void TearDown() override {
    console_.reset();
    engine::InstallPreferences(nullptr);
    PlayerPrefsSystem::SetIsDelete(false);
  }

  engine::PreferenceStore& Store() { return *store_; }
  std::vector<std::string> Lines() const { return console_->Texts(); }
  bool Logged(std::string_view fragment) const { return console_->Contains(fragment); }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
  // From SetUp to TearDown, so lines written while the fixture is built or torn down are not caught.
  std::optional<test::ConsoleCapture> console_;
};

}  // namespace prefs_test
