// Plays the game binary from automation scripts, as tests and outside programs do.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

// Runs the game on script files, or feeds it commands through a pipe, and checks exit codes,
// messages, answers and the pictures written. A failed expect ends a script file's run with code
// 3, so a test whose script checks many things only needs to see exit code 0. Some scripts lie in
// the scripts folder; others are written into the scratch folder first, where they can name paths
// known only at run time. Converse sends all its commands, waits for the game to end and then
// reads the answers.
const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
constexpr const char* kClock = "--clock 2026-12-23T09:00:00+08:00";

using test::ExitCode;
using test::RunResult;

class ScriptScenario : public ::testing::Test {
 protected:
  // Names the binary itself because popen runs a whole shell command, while RunGame is given only
  // the arguments.
  std::string Command(const std::string& args) const {
    return std::string(CATMERGE_BINARY) + " --headless " + kClock + " --data-dir " + dataDir.string() + " " +
           args;
  }

  RunResult RunScript(const std::string& script) const {
    return test::RunGame(std::string("--headless ") + kClock + " --data-dir " + dataDir.string() +
                         " --script " + (kScripts / script).string());
  }

  // Feeds the lines to `--script -` and returns its standard output, one answer a line.
  std::vector<std::string> Converse(const std::vector<std::string>& lines, int& exitCode) const {
    const auto answers = dataDir / "answers.txt";
    // The pipe carries only the commands, so the answers go to a file, and every command can be
    // written without reading in between. Standard error is dropped to keep other messages out of
    // the answers.
    FILE* pipe = popen((Command("--script -") + " > " + answers.string() + " 2>/dev/null").c_str(), "w");
    // exitCode keeps the caller's value on this path.
    if (!pipe) return {};
    for (const std::string& line : lines) std::fprintf(pipe, "%s\n", line.c_str());
    // pclose closes the game's standard input and waits for it to end, so the answers are complete
    // when they are read below. Reading them earlier could miss some.
    exitCode = ExitCode(pclose(pipe));
    std::ifstream in(answers);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  test::ScratchFolder data{"catmerge-script"};
  // Bound to data's path, so data has to be declared first.
  const std::filesystem::path& dataDir = data.path();
};

TEST_F(ScriptScenario, AScriptThatHoldsExitsZero) {
  const RunResult run = RunScript("startup.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Loading scene 1"), std::string::npos) << run.output;
}

TEST_F(ScriptScenario, AFailingExpectExitsThreeAndShowsWhatItFound) {
  const RunResult run = RunScript("failing-expect.script");
  // 3 stands for an expectation that failed; a script that is missing or has an unknown command
  // gives 2 in the tests below.
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("line 3: 'expect scene == 1'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("found 0"), std::string::npos) << run.output;
  // The run stopped there: the wait after it was not played.
  EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;
}

TEST_F(ScriptScenario, AnUnknownCommandExitsTwoNamingTheLineBeforeAnythingIsPlayed) {
  const RunResult run = RunScript("unknown-command.script");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("line 3: 'wiat 90': unknown command 'wiat'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ran 0 frames"), std::string::npos) << run.output;
}

TEST_F(ScriptScenario, AMissingScriptExitsTwo) {
  const RunResult run = RunScript("no-such.script");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("no-such.script"), std::string::npos) << run.output;
}

TEST_F(ScriptScenario, ScreenshotWritesAPngOfTheWindowsSize) {
  const auto shot = dataDir / "shot.png";
  const auto script = dataDir / "screenshot.script";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the game starts.
  std::ofstream(script) << "wait 2\nscreenshot " << shot.string() << "\n";
  const RunResult run = test::RunGame(std::string("--headless ") + kClock + " --data-dir " +
                                      dataDir.string() + " --window 270x480 --script " + script.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream png(shot, std::ios::binary);
  // 24 bytes are just enough: 8 of signature, 4 of chunk length, 4 of chunk type, then 4 each for
  // width and height.
  std::string header(24, '\0');
  png.read(header.data(), static_cast<std::streamsize>(header.size()));
  // Fails for a missing file and for one shorter than 24 bytes, as a short read sets the stream's
  // fail state.
  ASSERT_TRUE(png) << "no PNG written: " << run.output;
  // The signature's first byte is not a letter, so the name starts at index 1.
  EXPECT_EQ(header.substr(1, 3), "PNG");
  // The IHDR chunk holds the width and height, big-endian, at bytes 16 and 20.
  auto be32 = [&](int at) {
    // The casts matter where char is signed. 480 is stored as 00 00 01 E0, which gives 256 + 224;
    // without the cast E0 would count as -32 and spoil the result.
    return (static_cast<unsigned char>(header[at]) << 24) |
           (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), 270);
  EXPECT_EQ(be32(20), 480);
}

TEST_F(ScriptScenario, TapsBackScreenshotsAndExpectationsPlayTogether) {
  const auto shot = dataDir / "main.png";
  const auto script = dataDir / "controls.script";
  // The back key with no popup open offers to quit; the popup's close button and the back key both take
  // the offer away again.
  std::ofstream(script) << "wait 90\n"
                           "expect scene == 1\n"
                           "tap-ui SceneLoader/GameCheck/Toggle\n"
                           "tap-ui SceneLoader/GameLogin/ButtonLogin\n"
                           "wait 3\n"
                           "back\n"
                           "expect popups.open contains Quit\n"
                           "wait 1s\n"  // the popup grows in before its buttons can be hit
                           "screenshot "
                        << shot.string()
                        << "\n"
                           "tap-ui PopupQuit//ButtonClose\n"
                           "expect popups.open !contains Quit\n"
                           "back\n"
                           "expect popups.open contains Quit\n"
                           "back\n"
                           "expect popups.open !contains Quit\n"
                           "expect popups.queued !contains LevelUp\n"
                           "expect record.Items.12010.Count == 1\n";
  const RunResult run = test::RunGame(std::string("--headless ") + kClock + " --data-dir " +
                                      dataDir.string() + " --script " + script.string());
  // Covers every expect in the script, since the first to fail would end the run with code 3.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot)) << run.output;
}

TEST_F(ScriptScenario, StandardInputModeAnswersEachCommandOnItsOwnLine) {
  int exitCode = -1;
  // Eight commands but nine answers: dump gives two lines, so from advance-clock on an answer's
  // index is one higher than its command's.
  const std::vector<std::string> answers =
      Converse({"wait 90", "expect scene == 1", "dance", "dump -", "advance-clock 3h",
                "expect now contains T12:00", "expect scene == 0", "quit"},
               exitCode);
  ASSERT_EQ(answers.size(), 9u);
  EXPECT_EQ(answers[0], "ok");
  EXPECT_EQ(answers[1], "ok");
  EXPECT_EQ(answers[2], "error: unknown command 'dance'");
  // The dump is one JSON document on one line, then its ok.
  EXPECT_EQ(answers[3].front(), '{');
  EXPECT_NE(answers[3].find("\"scene\":1"), std::string::npos) << answers[3];
  // Still 90: neither the expect nor the refused command played a frame.
  EXPECT_NE(answers[3].find("\"frame\":90"), std::string::npos) << answers[3];
  EXPECT_EQ(answers[4], "ok");
  EXPECT_EQ(answers[5], "ok");
  // The start at 09:00 plus the three hours gives the T12:00 that was asked for.
  EXPECT_EQ(answers[6], "ok");
  // Unlike in a script file, a failed expect does not end the conversation: the quit after it
  // still gets its ok.
  EXPECT_EQ(answers[7], "error: expect failed: scene == 0; found 1");
  EXPECT_EQ(answers[8], "ok");
  // The unknown command dance sets 2. The failed expect, which gives 3 in a script file, comes
  // later and does not replace it.
  EXPECT_EQ(exitCode, 2) << "the first error decides the exit code";
}

}  // namespace
