// Progress saved by one launch of the game binary is there in the next.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunGame(const std::string& args) {
  RunResult result;
  FILE* pipe = popen((std::string(CATMERGE_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class SaveScenario : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("catmerge-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  RunResult Launch(const char* clock, const char* script) const {
    return RunGame(std::string("--headless --clock ") + clock + " --data-dir " + dataDir.string() + " " +
                   GetParam() + " --script " + (kScripts / script).string());
  }

  std::filesystem::path dataDir;
  static inline int counter = 0;
};

TEST_P(SaveScenario, TheNextLaunchLoadsWhatTheLastOneSaved) {
  const RunResult first = Launch("2026-12-23T09:00:00+08:00", "first-launch.txt");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const RunResult second = Launch("2026-12-24T10:00:00+08:00", "second-launch.txt");
  EXPECT_EQ(second.exitCode, 0) << second.output;
}

// Both slot strategies: preference entries (every built app) and files (development).
INSTANTIATE_TEST_SUITE_P(SlotStrategies, SaveScenario, ::testing::Values("", "--save-files"));

}  // namespace
