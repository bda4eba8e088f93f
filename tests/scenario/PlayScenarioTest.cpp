// Plays the first minutes of the game from scripts, as a new player would: the tutorial, the first
// merges up to a level-3 cat, a tower filled with boxes, the 08:00 turn of the game day, and the back key
// on the login screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";

struct PlayCase {
  std::string script;
  std::string clock;  // local start time of the run
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.script << " from " << c.clock; }

class PlayScenario : public ::testing::TestWithParam<PlayCase> {
 protected:
  test::ScratchFolder data{"catmerge-play"};
};

TEST_P(PlayScenario, TheScriptHolds) {
  const PlayCase& c = GetParam();
  const test::RunResult run =
      test::RunGame("--headless --clock " + c.clock + " --data-dir " + data.path().string() + " --script " +
                    (kScripts / c.script).string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    FirstMinutes, PlayScenario,
    ::testing::Values(PlayCase{"play-tutorial.script", "2026-12-23T09:00:00+08:00"},
                      PlayCase{"play-merge-to-level3.script", "2026-12-23T09:00:00+08:00"},
                      PlayCase{"play-fill-tower.script", "2026-12-23T09:00:00+08:00"},
                      PlayCase{"play-rollover.script", "2026-12-23T07:50:00+08:00"},
                      PlayCase{"play-back-on-login.script", "2026-12-23T09:00:00+08:00"}),
    [](const ::testing::TestParamInfo<PlayCase>& info) {
      std::string name = info.param.script.substr(0, info.param.script.find('.'));
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
