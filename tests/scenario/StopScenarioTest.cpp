// How a run ends and what it refuses: SIGTERM and SIGINT are a quit in every
// mode (saved, logged, exit 0), a second game on the same data folder stops
// at once, a pause stops the frames, and failures of the tools are errors.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"

// Checks how the game ends, pauses and fails by running it as a real process: in the background
// where a test must act on it midway, through RunGame where it ends by itself. Background starts
// the binary, signals it and waits for it, and its destructor kills a game that is still running.
// WaitForLog tells when the game has got far enough for the next step. The order of steps matters,
// as a second game can only be refused while the first one is alive.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr const char* kClock = "--clock 2026-12-23T09:00:00+08:00";

// A file that cannot be opened gives an empty string, not an error, which suits polling.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game started in the background, its output going to a file.
class Background {
 public:
  // A failed start is only noted in pid_, so ask Started before using the object.
  Background(const std::vector<std::string>& args, const fs::path& output) {
    // argv takes pointers into these strings, so the list must be complete before the first
    // pointer is taken and must live until the spawn call returns.
    std::vector<std::string> all = {CATMERGE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child applies the actions in the order added. Standard error must be copied after
    // standard output was redirected, or it would go to the output inherited from the test.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn returns an error number and may leave the pid unspecified on failure, so pid_ is
    // set back to -1.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Background() {
    // Also runs when a failed ASSERT leaves the test early, so the game does not outlive it. The
    // pid must be above 0, since kill with -1 addresses every process it may signal, and not yet
    // reaped, since the system may reuse the number.
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }
  // Needs a game that has started and that Wait has not yet seen end.
  void Signal(int signal) const { ::kill(pid_, signal); }
  // The exit code, or -1 when it did not end within the time given (or died of a signal).
  int Wait(std::chrono::seconds limit) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // With WNOHANG the call returns 0 at once while the game runs, and its pid once it has
      // ended. That also reaps the process, which ended_ records for the destructor.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return test::ExitCode(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // ended_ stays false here, so the destructor still kills the game.
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Waits until a log file of the data folder holds `text`.
bool WaitForLog(const fs::path& folder, const std::string& text, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // The Logs folder may not exist yet: with an error code the iterator is then empty, and the
    // next round tries again.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder / "Logs", ignored)) {
      // Reads whole files each round, so text logged before the call counts too.
      if (ReadAll(entry.path()).find(text) != std::string::npos) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class StopScenario : public ::testing::Test {
 protected:
  test::ScratchFolder data{"catmerge-stop"};
  const fs::path& dataDir = data.path();
};

TEST_F(StopScenario, ASignalEndsEveryModeAsAQuitAndASecondGameOnTheFolderStops) {
  // The second wait is far longer than the test's limits, so the script cannot end by itself
  // before the signal.
  std::ofstream(dataDir / "long.script") << "wait 90\nwait 1000000s\n";
  struct Mode {
    const char* name;
    std::vector<std::string> args;
    int signal;
  };
  const std::vector<Mode> modes = {
      {"script", {"--script", (dataDir / "long.script").string()}, SIGTERM},
      {"realtime", {"--realtime"}, SIGINT},
      {"headless", {}, SIGTERM},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.name);
    // A folder for each mode, so that no run meets the data of the one before.
    const fs::path folder = dataDir / mode.name;
    const fs::path output = dataDir / (std::string(mode.name) + ".out");
    std::vector<std::string> args = {"--headless", "--clock", "2026-12-23T09:00:00+08:00", "--data-dir",
                                     folder.string()};
    args.insert(args.end(), mode.args.begin(), mode.args.end());
    Background game(args, output);
    ASSERT_TRUE(game.Started());
    // The log is flushed about once a second, so it shows how far the run has got.
    ASSERT_TRUE(WaitForLog(folder, "GameApp Init", std::chrono::seconds(60))) << ReadAll(output);

    // Must run before the signal, while the first game still holds the folder. The frame limit
    // ends it soon if it is wrongly let in.
    const test::RunResult second =
        test::RunGame(std::string("--headless ") + kClock + " --frames 5 --data-dir " + folder.string());
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("another catmerge is running"), std::string::npos) << second.output;

    game.Signal(mode.signal);
    // Wait gives -1 for a timeout or a death by signal, so 0 means that the game handled the
    // signal and quit by itself.
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0) << ReadAll(output);
    EXPECT_TRUE(fs::exists(folder / "prefs.db"));
  }
}

TEST_F(StopScenario, APauseRunsNoFramesUntilResumeWhileTheClockGoesOn) {
  // Frame 90 must still be current after both waits, and one more wait after resume makes it 91.
  // The clock text matches 09:00:20 to 09:00:29, so time has to move on during the pause.
  std::ofstream(dataDir / "pause.script") << "wait 90\n"
                                             "pause\n"
                                             "wait 450\n"
                                             "wait 10s\n"
                                             "expect frame == 90\n"
                                             "expect now contains 2026-12-23T09:00:2\n"
                                             "resume\n"
                                             "wait 1\n"
                                             "expect frame == 91\n"
                                             "quit\n";
  const test::RunResult run =
      test::RunGame(std::string("--headless ") + kClock + " --data-dir " + dataDir.string() + " --script " +
                    (dataDir / "pause.script").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StopScenario, FailuresOfTheToolsAreErrorsThatSayWhat) {
  // On Linux /dev/full opens normally but fails each write for lack of space.
  std::ofstream(dataDir / "full.script") << "wait 5\nscreenshot /dev/full\n";
  // The length is given because a plain literal would stop at the NUL: 7 bytes for the first line
  // and 6 for the second make 13.
  std::ofstream(dataDir / "nul.script", std::ios::binary) << std::string("wait 5\nqu\0it\n", 13);
  // The byte order mark FF FE, then four letters of two bytes each: 10 bytes.
  std::ofstream(dataDir / "utf16.script", std::ios::binary) << std::string("\xFF\xFEw\0a\0i\0t\0", 10);
  struct Case {
    const char* name;
    std::string args;
    int exitCode;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"screenshot on a full device", "--script " + (dataDir / "full.script").string(), 1, "could not write"},
      {"a script with a NUL byte", "--script " + (dataDir / "nul.script").string(), 2, "NUL byte"},
      {"a script in UTF-16", "--script " + (dataDir / "utf16.script").string(), 2, "UTF-16"},
      {"defines that do not exist", "--frames 5 --defines " + (dataDir / "missing.xml").string(), 2,
       "--defines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one data folder, which works because each run has ended before the next
    // starts.
    const test::RunResult run =
        test::RunGame(std::string("--headless ") + kClock + " --data-dir " + dataDir.string() + " " + c.args);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
