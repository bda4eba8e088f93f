// Plays the main screen's menus from scripts: the cat hand menu at the third cat level, its stay timer
// and a share from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
constexpr const char* kClock = "2026-12-23T09:00:00+08:00";

class MenuScenario : public ::testing::Test {
 protected:
  test::RunResult Play(const std::string& script, const std::string& options = "") const {
    return test::RunGame(std::string("--headless --clock ") + kClock + " --data-dir " + data.path().string() +
                         " " + options + " --script " + (kScripts / script).string());
  }
  test::ScratchFolder data{"catmerge-menu"};
};

TEST_F(MenuScenario, TheHandMenuShowsAtTheThirdLevelClosesByItselfAndSharesThePicture) {
  const test::RunResult run = Play("hand-menu.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "ScreenShot.png"));
}

}  // namespace
