// Plays the main screen's menus from scripts: the cat hand menu at the third cat level, its stay timer
// and a share from it, and past the fifth level the screens of its other buttons; the options' music
// switch; an achievement reached, taken and kept over a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
constexpr const char* kClock = "2026-12-23T09:00:00+08:00";

class MenuScenario : public ::testing::Test {
 protected:
  test::RunResult Play(const std::string& script, const std::string& options = "",
                       const std::string& clock = kClock) const {
    return test::RunGame(std::string("--headless --clock ") + clock + " --data-dir " + data.path().string() +
                         " " + options + " --script " + (kScripts / script).string());
  }

  // Both save slots (files) from a saved record of tests/scenario/saves.
  void StartFrom(const char* save) const {
    for (const char* slot : {"GameSave1.dat", "GameSave2.dat"})
      std::filesystem::copy_file(kScripts.parent_path() / "saves" / save, data.path() / slot,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  // Edits both save slots (files) the way a longer play would have left them.
  void EditSaves(const std::function<void(nlohmann::json&)>& edit) const {
    for (const char* slot : {"GameSave1.dat", "GameSave2.dat"}) {
      const auto path = data.path() / slot;
      std::ifstream in(path);
      ASSERT_TRUE(in.good()) << path;
      nlohmann::json record = nlohmann::json::parse(in);
      edit(record);
      std::ofstream(path) << record.dump();
    }
  }
  test::ScratchFolder data{"catmerge-menu"};
};

TEST_F(MenuScenario, TheHandMenuShowsAtTheThirdLevelClosesByItselfAndSharesThePicture) {
  const test::RunResult run = Play("hand-menu.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "ScreenShot.png"));
}

TEST_F(MenuScenario, AnAchievementReachedIsTakenOncePaysAndKeepsItsNextRankOverARestart) {
  const test::RunResult first = Play("hand-menu.script", "--save-files");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Achievements and the full menu unlocked, nine boxes opened, no coins.
  EditSaves([](nlohmann::json& record) {
    record["FeatureTip"] = record["FeatureTip"].get<int>() | 16 | 32;
    record["IsTodayGetDaily"] = true;  // the day's login reward taken: the calendar stays shut
    record["StageDatas"]["1"]["AchievementRecords"]["OpenBoxTimes"] = 9;
    record["Items"]["1"]["Count"] = 0;
  });
  const test::RunResult take = Play("achievement-take.script", "--save-files", "2026-12-23T09:05:00+08:00");
  ASSERT_EQ(take.exitCode, 0) << take.output;
  const test::RunResult next =
      Play("achievement-after-restart.script", "--save-files", "2026-12-23T09:10:00+08:00");
  EXPECT_EQ(next.exitCode, 0) << next.output;
}

TEST_F(MenuScenario, PastTheFifthLevelTheWheelTheDailyRewardAndTheEditorOpenFromTheHandMenu) {
  StartFrom("shop-best-cat-10.json");
  const test::RunResult run = Play("hand-menu-routes.script", "--save-files");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(MenuScenario, TheMusicSwitchTappedTwiceLeavesThePreferenceAsItWas) {
  const test::RunResult run = Play("option-music.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
