// The game binary on the phone's code paths: a fake native plug-in (--plugin fake:FILE) answers the SDK
// and device calls, and the player logs in through the login overlay. Also the service options of the
// command line: how they are read, refused and listed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/boot/CommandLine.h"
#include "support/GameProcess.h"

namespace {

// Starts the game binary in scratch data folders with phone-related options and judges it from
// outside, by exit code, printed output and log file. Run and RunIn put the common options in
// front of a test's own, so those runs are headless and start at one fixed clock time. The last
// two tests start no process: they hand argument lists to CommandLine::Parse and compare the
// options or the error it gives back.
const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
constexpr const char* kClock = "--clock 2026-12-23T09:00:00+08:00";

class PhoneLoginScenario : public ::testing::Test {
 protected:
  test::RunResult Run(const std::string& args) const { return RunIn(dataDir, args); }
  // Static and told its folder, so that a test can start the game on a folder other than the
  // fixture's.
  static test::RunResult RunIn(const std::filesystem::path& folder, const std::string& args) {
    return test::RunGame(std::string("--headless ") + kClock + " --data-dir " + folder.string() + " " + args);
  }

  // The game's log of its first launch in the data folder.
  static std::string GameLog(const std::filesystem::path& folder) {
    // A log that cannot be opened reads as an empty string, so the searches for expected lines
    // fail.
    std::ifstream in(folder / "Logs" / "Log-100.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::ScratchFolder data{"catmerge-phone"};
  // Must stay below data: members are initialised in the order they are declared, and this
  // reference is bound to the path that data holds.
  const std::filesystem::path& dataDir = data.path();
};

TEST_F(PhoneLoginScenario, ThePlayerLogsInThroughThePhoneComponents) {
  struct Case {
    const char* name;
    std::string plugin;
    // Text that must appear somewhere in the log; the order of the lines is not checked.
    std::vector<const char*> logged;
    std::vector<const char*> notLogged;
  };
  // Both rows must reach the same two login lines. Only the plug-in's row expects a cancelled
  // login as well, and the standalone row must show neither a failure nor a trace of the plug-in.
  const std::vector<Case> cases = {
      {"the fake plug-in",
       "--plugin fake:" + (kScripts / "phone-login.plugin").string(),
       {"Fake plug-in installed", "Login Failed:cancelled", "5、ShowLogin", "7、ProcessAfterLogin"},
       {}},
      {"the desktop's standalone SDK",
       "",
       {"5、ShowLogin", "7、ProcessAfterLogin"},
       {"Fake plug-in", "Login Failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A first start each time: a data folder of its own.
    const test::ScratchFolder folder{"catmerge-phone-case"};
    const test::RunResult run =
        RunIn(folder.path(), c.plugin + " --script " + (kScripts / "phone-login.script").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = GameLog(folder.path());
    for (const char* line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    for (const char* line : c.notLogged) EXPECT_EQ(log.find(line), std::string::npos) << line;
  }
}

TEST_F(PhoneLoginScenario, ABadServiceOptionStopsTheLaunchWithAClearMessage) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // Each entry spells out Case because the loop deduces the list's element type from its items,
  // and bare braces have no type to deduce.
  for (const Case c :
       {Case{"--plugin fake:", "--plugin"}, Case{"--plugin real:phone.plugin", "--plugin"},
        Case{"--plugin fake:/no/such/file.plugin", "/no/such/file.plugin"}, Case{"--plugin jvm:", "--plugin"},
        Case{"--plugin fake:a.plugin --plugin jvm:b.jar", "one plug-in"},
        Case{"--backend ftp://example.org", "--backend"}, Case{"--backend", "--backend"}}) {
    SCOPED_TRACE(c.args);
    // The frame limit keeps the run short should a bad option be accepted. After the bare
    // --backend it also puts another option where the value would stand.
    const test::RunResult run = Run(std::string(c.args) + " --frames 5");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
  }
}

TEST_F(PhoneLoginScenario, HelpListsTheServiceOptions) {
  // Called without the fixture's options: --help has to work with no data folder or clock given.
  const test::RunResult run = test::RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--backend URL", "--plugin fake:FILE", "--realtime"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

TEST_F(PhoneLoginScenario, ARealtimeRunStillEndsAtItsFrameLimit) {
  const test::RunResult run = Run("--realtime --frames 3");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The count comes from the game's own output, so a run that ended too early with exit code 0
  // would still fail here.
  EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;
}

TEST(ServiceOptions, TheCommandLineReadsTheServiceOptions) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> backend;
    std::optional<std::string> fakePlugin;
    bool realtime;
  };
  // The arguments are already split, so the space in the plug-in path is part of one value.
  // Parsing takes off the fake: prefix but keeps a backend as written, trailing slash included.
  const std::vector<Case> cases = {
      {{}, std::nullopt, std::nullopt, false},
      {{"--backend", "http://127.0.0.1:8080"}, "http://127.0.0.1:8080", std::nullopt, false},
      {{"--backend", "https://ops.example.org/base/"}, "https://ops.example.org/base/", std::nullopt, false},
      {{"--plugin", "fake:scripts/a b.plugin"}, std::nullopt, "scripts/a b.plugin", false},
      {{"--realtime", "--headless"}, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLineResult parsed = CommandLine::Parse(c.args);
    // Ends the test on a refusal, since the lines below read through options, which is empty then.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->backend, c.backend);
    EXPECT_EQ(parsed.options->fakePlugin, c.fakePlugin);
    EXPECT_EQ(parsed.options->realtime, c.realtime);
  }
}

TEST(ServiceOptions, TheCommandLineRefusesBadServiceOptions) {
  // Missing and empty values, a backend without a scheme, without a host or with a space in it,
  // and a plug-in without a file or without a kind.
  const std::vector<std::vector<std::string>> cases = {
      {"--backend"},
      {"--backend", ""},
      {"--backend", "127.0.0.1:8080"},
      {"--backend", "http://"},
      {"--backend", "http:///path"},
      {"--backend", "http://host name"},
      {"--plugin"},
      {"--plugin", "fake:"},
      {"--plugin", "phone.plugin"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CommandLineResult parsed = CommandLine::Parse(args);
    EXPECT_FALSE(parsed.options);
    // Each row starts with the option under test, so args[0] is the name the error has to mention.
    EXPECT_NE(parsed.error.find(args[0]), std::string::npos) << parsed.error;
  }
}

}  // namespace
