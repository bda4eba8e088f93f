#pragma once
// Base of the preference front-end tests: every test runs on its own empty
// in-memory store installed as the engine's store, with the process flags of
// PlayerPrefsSystem cleared and the console lines captured.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"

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
    previousSink_ = engine::Console::SetSink(
        [this](engine::LogType, std::string_view text) { lines_.emplace_back(text); });
  }

  void TearDown() override {
    engine::Console::SetSink(previousSink_);
    engine::InstallPreferences(nullptr);
    PlayerPrefsSystem::SetIsDelete(false);
  }

  engine::PreferenceStore& Store() { return *store_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Logged(std::string_view fragment) const {
    for (const auto& line : lines_) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
  engine::Console::Sink previousSink_;
  std::vector<std::string> lines_;
};

}  // namespace prefs_test
