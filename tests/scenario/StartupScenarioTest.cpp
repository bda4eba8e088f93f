// Drives the game binary headless, as a player's launch would run it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using test::RunGame;
using test::RunResult;

// Launches the binary with plain options instead of a script and reads the exit code, the output
// and the log files. Most launches point --data-dir at the fixture's scratch folder, so files from
// one launch are there for the next within a test. The frame count decides how far the start-up
// gets: 3 frames leave it in scene 0, 90 bring it to scene 1.
class StartupScenario : public ::testing::Test {
 protected:
  std::string DataArg() const { return "--data-dir " + data.path().string(); }
  test::ScratchFolder data{"catmerge-scenario"};
  const std::filesystem::path& dataDir = data.path();
};

TEST_F(StartupScenario, HeadlessLaunchRunsTheStartupAndReachesTheMainScene) {
  const RunResult run = RunGame("--headless --frames 90 --seed 7 " + DataArg());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Loading scene 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ran 90 frames, active scene 1"), std::string::npos) << run.output;
}

TEST_F(StartupScenario, TooFewFramesStayInTheStartupScene) {
  const RunResult run = RunGame("--headless --frames 3 " + DataArg());
  // Running out of frames before the main scene is a normal end, not an error.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("active scene 0"), std::string::npos) << run.output;
}

TEST_F(StartupScenario, EachLaunchWritesItsOwnNumberedLog) {
  // The three launches share one data directory, so each must take the next free number, starting
  // at 100. A launch that reused a number would leave Log-102.log missing.
  for (int launch = 0; launch < 3; ++launch)
    ASSERT_EQ(RunGame("--headless --frames 5 " + DataArg()).exitCode, 0);
  for (const char* name : {"Log-100.log", "Log-101.log", "Log-102.log"})
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Logs" / name)) << name;
}

TEST_F(StartupScenario, BadOptionsExitNonZeroWithAClearMessage) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // The last case is well formed but names a day that does not exist, so the clock option has to
  // check the calendar and not just the pattern.
  for (const Case c : {Case{"--no-such-option", "--no-such-option"}, Case{"--frames abc", "--frames"},
                       Case{"--clock 2026-02-30T00:00:00+08:00", "--clock"}}) {
    const RunResult run = RunGame(std::string(c.args) + " " + DataArg());
    EXPECT_NE(run.exitCode, 0) << c.args;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
  }
}

TEST_F(StartupScenario, HelpListsTheOptions) {
  const RunResult run = RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--frames", "--seed", "--clock", "--data-dir", "--assets"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace
