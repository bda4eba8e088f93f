#pragma once
// Test helper for the build defines: the app's folders in a fresh temporary
// folder, a headless engine to run the loading sequence, fresh shared
// instances of FileManager and DefineConfigMgr, and the console captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/platform/AppPaths.h"
#include "engine/sequence/SequenceRunner.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/define/FileManager.h"
#include "framework/log/OVLog.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/platform/TempFolder.h"

namespace define_test {

// The three flags at one moment.
struct Flags {
  bool pm;
  bool offline;
  bool realName;
  friend bool operator==(const Flags&, const Flags&) = default;
};

inline void PrintTo(const Flags& f, std::ostream* out) {
  *out << "{PM " << f.pm << ", Offline " << f.offline << ", RealName " << f.realName << "}";
}

class DefineFixture : public ::testing::Test {
 protected:
  DefineFixture() : engine(Config(folder)) {}

  static engine::EngineConfig Config(const catmerge_test::TempFolder& folder) {
    engine::EngineConfig config = test::HeadlessConfig();
    config.contentDir = folder.Path() / "content";
    config.dataDir = folder.Path() / "data";
    return config;
  }

  void SetUp() override {
    Orvane::Framework::OVLog::Uninstall();
    Forget();
  }
  void TearDown() override {
    engine::SequenceRunner::Current().CancelAll();
    Forget();
  }
  static void Forget() {
    Setting::DefineConfigMgr::SetConfigPathOverride("");
    if (Setting::DefineConfigMgr::HasInstance()) Setting::DefineConfigMgr::Instance()->Dispose();
    if (FileManager::HasInstance()) FileManager::Instance()->Dispose();
  }

  // Where the packaged defines file lives for this test.
  std::filesystem::path PackagedFile() const {
    return folder.Path() / "content" / "APKAssets" / "XML" / "DefineConfig.xml";
  }
  void WritePackaged(std::string_view xml) const {
    folder.Write(PackagedFile().lexically_relative(folder.Path()), xml);
  }

  // Runs LoadData to its end (a few frames at most) and says whether it ended.
  bool RunLoad() {
    auto handle = engine::SequenceRunner::Current().Start(Setting::DefineConfigMgr::Instance()->LoadData());
    for (int frame = 0; frame < 5 && !handle.IsDone(); ++frame) engine.RunFrame();
    return handle.IsDone();
  }
  bool Load(std::string_view xml) {
    WritePackaged(xml);
    return RunLoad();
  }

  static Flags Current() {
    return {Setting::DefineConfigMgr::SupportPM(), Setting::DefineConfigMgr::SupportOfflineVersion(),
            Setting::DefineConfigMgr::SupportRealName()};
  }

  // Puts the app's folders back when the test ends (declared first, so it goes last).
  struct PathsRestorer {
    std::filesystem::path content = engine::AppPaths::ContentPath();
    std::filesystem::path data = engine::AppPaths::PersistentDataPath();
    ~PathsRestorer() {
      engine::AppPaths::SetContentPath(content);
      engine::AppPaths::SetPersistentDataPath(data);
    }
  } restorer;
  catmerge_test::TempFolder folder{"defines"};
  engine::Engine engine;
  test::ConsoleLines console;
};

// A defines file with the three switches set to the given texts.
inline std::string ThreeDefines(std::string_view pm, std::string_view offline, std::string_view realName) {
  return "<DefineConfig>\n  <define name=\"SupportPM\" value=\"" + std::string(pm) +
         "\"/>\n  <define name=\"SupportOfflineVersion\" value=\"" + std::string(offline) +
         "\"/>\n  <define name=\"SupportRealName\" value=\"" + std::string(realName) +
         "\"/>\n</DefineConfig>\n";
}

}  // namespace define_test
