// Progress saved by one launch of the game binary is there in the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";

class SaveScenario : public ::testing::TestWithParam<const char*> {
 protected:
  test::RunResult Launch(const char* clock, const char* script) const {
    return test::RunGame(std::string("--headless --clock ") + clock + " --data-dir " + data.path().string() +
                         " " + GetParam() + " --script " + (kScripts / script).string());
  }
  test::ScratchFolder data{"catmerge-save"};
};

TEST_P(SaveScenario, TheNextLaunchLoadsWhatTheLastOneSaved) {
  const test::RunResult first = Launch("2026-12-23T09:00:00+08:00", "first-launch.script");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const test::RunResult second = Launch("2026-12-24T10:00:00+08:00", "second-launch.script");
  EXPECT_EQ(second.exitCode, 0) << second.output;
}

// Both slot strategies: preference entries (every built app) and files (development).
INSTANTIATE_TEST_SUITE_P(SlotStrategies, SaveScenario, ::testing::Values("", "--save-files"));

}  // namespace
