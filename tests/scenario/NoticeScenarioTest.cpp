// The player is told, once, in the message popup on the main screen: when
// the earlier progress could not be read (and was kept aside), and when
// progress cannot be saved right now (and the game goes on with it).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kClock = "--clock 2026-12-23T09:00:00+08:00";

struct NoticeCase {
  const char* name;
  std::function<void(const fs::path& folder)> prepare;
};

class NoticeScenario : public ::testing::Test {
 protected:
  test::ScratchFolder data{"catmerge-notice"};
};

TEST_F(NoticeScenario, TheMessagePopupTellsThePlayerOnce) {
  const std::vector<NoticeCase> cases = {
      {"both save slots unreadable",
       [](const fs::path& folder) {
         auto store = engine::PreferenceStore::Open(folder / "prefs.db");
         store->SetString("GameSave1", "{\"broken");
         store->SetString("GameSave2", "not a record");
         store->Save();
       }},
      {"the preferences cannot be written",
       [](const fs::path& folder) {
         engine::PreferenceStore::Open(folder / "prefs.db")->SetInt("BackGround", 1);
         // A folder where SQLite's log must go: the file can be read, never written.
         fs::create_directories(folder / "prefs.db-wal");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = data.path() / (c.name[0] == 'b' ? "unreadable" : "unwritable");
    fs::create_directories(folder);
    c.prepare(folder);
    std::ofstream(folder / "notice.script") << "wait 90\n"
                                               "tap-ui SceneLoader/GameCheck/Toggle\n"
                                               "tap-ui SceneLoader/GameLogin/ButtonLogin\n"
                                               "wait 60\n"
                                               "expect popups.open contains Tip\n"
                                               "back\n"
                                               "wait 300\n"
                                               "expect popups.open !contains Tip\n"
                                               "expect popups.queued !contains Tip\n"
                                               "quit\n";
    const test::RunResult run =
        test::RunGame(std::string("--headless ") + kClock + " --data-dir " + folder.string() + " --script " +
                      (folder / "notice.script").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

}  // namespace
