#pragma once
// Base of the content table tests: every test runs with a recording logger
// installed behind OVLog (so a test sees each line with its level) and on its
// own in-memory preference store (the localization table reads its language
// from there).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"
#include "support/RecordingLogger.h"

namespace table_test {

using Level = test::LogLevel;
using LogLine = test::LoggedLine;
using RecordingLogger = test::RecordingLogger;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    logger_ = std::make_shared<RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger_);
  }

  void TearDown() override {
    Orvane::Framework::OVLog::Uninstall();
    engine::InstallPreferences(nullptr);
  }

  const std::vector<LogLine>& Lines() const { return logger_->lines; }
  void ClearLines() { logger_->lines.clear(); }

  // Lines at that level containing every one of the fragments.
  int CountLines(Level level, std::initializer_list<std::string_view> fragments) const {
    int count = 0;
    for (const auto& line : logger_->lines) {
      if (line.level != level) continue;
      bool all = true;
      for (auto fragment : fragments) all = all && line.text.find(fragment) != std::string::npos;
      if (all) ++count;
    }
    return count;
  }
  bool Logged(Level level, std::initializer_list<std::string_view> fragments) const {
    return CountLines(level, fragments) > 0;
  }

  // A printable list of what was logged, for failure messages.
  std::string Dump() const {
    std::string text;
    for (const auto& line : logger_->lines)
      text += "  [" + std::to_string(static_cast<int>(line.level)) + "] " + line.text + "\n";
    return text;
  }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
  std::shared_ptr<RecordingLogger> logger_;
};

}  // namespace table_test
