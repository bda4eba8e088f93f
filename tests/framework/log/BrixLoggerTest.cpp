/*
 * Runs the file logger against real configuration files and reads the written logs back. A test
 * writes a configuration, may preset the counters in the preferences, then creates a BrixLogger
 * and calls Init, which takes the launch's numbers from the counters, stores the next ones and
 * opens the configured outputs. Loggers and properties live in shared state behind
 * LogConfigurator, so tests that need their files closed let go of the logger and then reset the
 * configurator. Messages below the flush level stay buffered until a more severe one or the
 * closing writes them out.
 */
#include "framework/log/BrixLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/log/LogConfigurator.h"
#include "framework/log/LogTestFolders.h"
#include "framework/log/OVLog.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::BrixLogger;
using Orvane::Framework::LogConfigurator;
using Orvane::Framework::OVLog;
using test::ConsoleCapture;

// Adds log paths, a one-file configuration and an orderly closing to the temporary folders of the
// base fixture.
class BrixLoggerTest : public catmerge_test::LogTestFolders {
 protected:
  // The path the launch with this counter value writes to: 100 gives Logs/Log-100.log in the data
  // folder.
  std::filesystem::path LogFile(int number) const {
    return Data() / "Logs" / ("Log-" + std::to_string(number) + ".log");
  }
  // One logger writing lines as "<level>|<message>" to `path`.
  static std::string OneFileConfig(const std::string& path, const std::string& extra = "") {
    // `extra` lands inside the logger's opening tag right after another attribute, so it must
    // begin with a space, as in " flush=\"info\"". The logger's level is debug, so no message is
    // filtered out.
    return "<logging><logger name=\"Release\" level=\"debug\"" + extra + "><appender type=\"file\" path=\"" +
           path + "\" pattern=\"%l|%v\"/></logger></logging>";
  }
  // Lets go of every library logger, which closes (and so flushes) their files.
  static void CloseLogs(std::unique_ptr<BrixLogger>& logger) {
    // Takes the caller's pointer by reference and empties it, so the logger must not be used
    // afterwards. Both steps belong together, as the configurator keeps loggers of its own.
    logger.reset();
    LogConfigurator::Reset();
  }
};

TEST_F(BrixLoggerTest, FirstLaunchWritesLog100AtInfoAndAbove) {
  WriteConfig(ShippedConfig());
  BrixLogger logger;
  logger.Init();
  ASSERT_TRUE(logger.HasOutput());
  // The property names the current launch's file; the preferences checked at the end already hold
  // the number for the next one.
  EXPECT_EQ(LogConfigurator::GlobalProperty("LogName"), "Log-100");

  logger.Debug("a debug line");
  logger.Info("an info line");
  logger.Warn("a warning line");

  // The warning flushes at once, taking the buffered info line with it.
  const std::string text = ReadFile(LogFile(100));
  EXPECT_NE(text.find("[info] an info line"), std::string::npos) << text;
  EXPECT_NE(text.find("[warning] a warning line"), std::string::npos) << text;
  EXPECT_EQ(text.find("a debug line"), std::string::npos) << text;
  // Line times are the game clock's wall time.
  EXPECT_NE(text.find("[2024-05-01 10:20:30.000]"), std::string::npos) << text;

  // Without stored counters the name starts at 100 and the launch count at 0. Init uses those
  // values and stores each plus one: 101 and 1.
  EXPECT_EQ(Prefs().GetInt("LogName", 0), 101);
  EXPECT_EQ(Prefs().GetInt("LogTimes", -1), 1);
}

TEST_F(BrixLoggerTest, EditorWritesDebugToFileAndConsole) {
  WriteConfig(ShippedConfig());
  ConsoleCapture console;
  // `true` selects the configuration's editor logger, which lets debug lines through and writes to
  // the console as well as the file.
  BrixLogger logger(true);
  logger.Init();
  logger.Debug("editor debug");
  logger.Warn("editor warning");
  logger.Error("editor error");

  ASSERT_EQ(console.Lines().size(), 3u);
  EXPECT_EQ(console.Lines()[0].type, engine::LogType::Log);
  // The console pattern shows only the time of day, unlike the full date in the file, so this text
  // is not found in the file as it stands.
  EXPECT_EQ(console.Lines()[0].text, "[10:20:30.000] [debug] editor debug");
  EXPECT_EQ(console.Lines()[1].type, engine::LogType::Warning);
  EXPECT_EQ(console.Lines()[2].type, engine::LogType::Error);
  EXPECT_NE(ReadFile(LogFile(100)).find("[debug] editor debug"), std::string::npos);
}

TEST_F(BrixLoggerTest, SetRunningInEditorChoosesTheEditorLoggerAtNextInit) {
  WriteConfig(ShippedConfig());
  BrixLogger logger;
  // Must come before Init, because that is when the logger is chosen from the configuration.
  logger.SetRunningInEditor(true);
  EXPECT_TRUE(logger.RunningInEditor());
  ConsoleCapture console;
  logger.Init();
  logger.Info("to the console too");
  EXPECT_TRUE(console.Contains("to the console too"));
}

TEST_F(BrixLoggerTest, TenthLaunchAfterFreshInstallWritesLog109) {
  WriteConfig(ShippedConfig());
  for (int launch = 0; launch < 10; ++launch) {
    // A new logger with its own Init stands for one app launch. The counters in the preferences
    // are what carries over from one round to the next.
    BrixLogger logger;
    logger.Init();
    logger.Warn("launch " + std::to_string(launch));
  }
  // Launch 0 writes Log-100, so launch 9 writes Log-109. GetLogName and GetLogTimes give the
  // numbers of the launch that is running (109 and 9), while the stored ones are already one ahead
  // (110 and 10).
  EXPECT_EQ(LogConfigurator::GlobalProperty("LogName"), "Log-109");
  EXPECT_EQ(BrixLogger::GetLogName(), 109);
  EXPECT_EQ(BrixLogger::GetLogTimes(), 9);
  LogConfigurator::Reset();
  EXPECT_NE(ReadFile(LogFile(109)).find("launch 9"), std::string::npos);
  EXPECT_NE(ReadFile(LogFile(100)).find("launch 0"), std::string::npos);
  // The line of the launch before must be missing, which shows that each launch has a file to
  // itself and does not append to the last one.
  EXPECT_EQ(ReadFile(LogFile(109)).find("launch 8"), std::string::npos);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Data() / "Logs")) ++files;
  EXPECT_EQ(files, 10);
  EXPECT_EQ(Prefs().GetInt("LogName", 0), 110);
  EXPECT_EQ(Prefs().GetInt("LogTimes", 0), 10);
}

TEST_F(BrixLoggerTest, OnlyTheLastTwentyLaunchesKeepTheirLogs) {
  WriteConfig(ShippedConfig());
  // The old files are planted before the first Init, so the folder must be made by hand here.
  std::filesystem::create_directories(Data() / "Logs");
  // A rolled-over part of an old launch and a file that is not a launch log.
  std::ofstream(Data() / "Logs" / "Log-100.1.log") << "old part";
  std::ofstream(Data() / "Logs" / "notes.txt") << "kept";
  for (int launch = 0; launch < 25; ++launch) {
    BrixLogger logger;
    logger.Init();
    logger.Warn("launch " + std::to_string(launch));
  }
  LogConfigurator::Reset();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Data() / "Logs"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected;
  // The 25 launches use the numbers 100 to 124. Keeping the last twenty leaves 124 - 19 = 105 as
  // the oldest, so 100 to 104 are gone, and the rolled-over part Log-100.1.log goes with its
  // launch.
  for (int n = 105; n <= 124; ++n) expected.push_back("Log-" + std::to_string(n) + ".log");
  expected.push_back("notes.txt");
  // A directory is listed in no particular order, and the names added last may sort anywhere, so
  // both lists are sorted before they are compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_NE(ReadFile(LogFile(124)).find("launch 24"), std::string::npos);
}

TEST_F(BrixLoggerTest, LogTimesWrapsToZeroAfterTheLargestInt) {
  struct Case {
    int stored;
    const char* property;
    int logTimes;
    int storedAfter;
  };
  // In the last row the stored count is the largest int. The property still shows it as text, but
  // GetLogTimes already gives 0 and the preferences get 1, so the next launch counts on from
  // there. The row before it stops one short: 2147483646 is used as it is and 2147483647 is
  // stored.
  const std::vector<Case> cases = {
      {0, "0", 0, 1},
      {INT_MAX - 1, "2147483646", INT_MAX - 1, INT_MAX},
      {INT_MAX, "2147483647", 0, 1},
  };
  WriteConfig(ShippedConfig());
  for (const auto& c : cases) {
    // Only LogTimes is preset. LogName keeps counting through the rows without affecting what they
    // check.
    Prefs().SetInt("LogTimes", c.stored);
    BrixLogger logger;
    logger.Init();
    EXPECT_EQ(LogConfigurator::GlobalProperty("LogTimes"), c.property) << c.stored;
    EXPECT_EQ(BrixLogger::GetLogTimes(), c.logTimes) << c.stored;
    EXPECT_EQ(Prefs().GetInt("LogTimes", -1), c.storedAfter) << c.stored;
  }
}

TEST_F(BrixLoggerTest, LogNameCounterDoesNotOverflow) {
  WriteConfig(ShippedConfig());
  Prefs().SetInt("LogName", INT_MAX);
  BrixLogger logger;
  logger.Init();
  EXPECT_EQ(LogConfigurator::GlobalProperty("LogName"), "Log-2147483647");
  // This counter behaves differently from LogTimes: the largest int is still used for the name,
  // and the next number stored is INT_MIN, not zero.
  EXPECT_EQ(Prefs().GetInt("LogName", 0), INT_MIN);
}

TEST_F(BrixLoggerTest, MissingConfigurationLeavesLoggingSilent) {
  ConsoleCapture console;
  // Shared, because OVLog holds the logger too while the test keeps a pointer to ask HasOutput. No
  // configuration has been written at this point.
  auto logger = std::make_shared<BrixLogger>();
  // Init on the facade also initialises the logger, which is why the error is on the console
  // straight away.
  OVLog::Init(logger);

  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, engine::LogType::Error);
  // The message must name the missing file, so that whoever reads it knows where one was expected.
  EXPECT_NE(console.Lines()[0].text.find(ConfigFile().string()), std::string::npos)
      << console.Lines()[0].text;
  EXPECT_FALSE(logger->HasOutput());
  // The launch is not counted either.
  EXPECT_FALSE(Prefs().HasKey("LogName"));
  EXPECT_FALSE(Prefs().HasKey("LogTimes"));

  // Removes the report about the missing file, so that the check after the calls covers the calls
  // alone.
  console.Clear();
  const std::runtime_error boom("boom");
  // Goes through the plain, exception and format forms at every level: with no output each must
  // return quietly and neither crash nor fall back to the console.
  OVLog::Debug("x");
  OVLog::Debug("x", boom);
  OVLog::DebugFormat("x {0}", 1);
  OVLog::Info("x");
  OVLog::Info("x", boom);
  OVLog::InfoFormat("x {0}", 1);
  OVLog::Warn("x");
  OVLog::Warn("x", boom);
  OVLog::WarnFormat("x {0}", 1);
  OVLog::Error("x");
  OVLog::Error("x", boom);
  OVLog::ErrorFormat("x {0}", 1);
  EXPECT_TRUE(console.Lines().empty());
  // Not even the Logs folder is created when there is no configuration.
  EXPECT_TRUE(std::filesystem::is_empty(Data()));
}

TEST_F(BrixLoggerTest, PathPlaceholdersNameTheFileAndLinesLandInIt) {
  // With the counters preset to 7 and 3, ${LogName} becomes "Log-7" and ${LogTimes} becomes "3",
  // giving custom/Log-7-run3.txt. The folder is made on demand.
  WriteConfig(OneFileConfig("custom/${LogName}-run${LogTimes}.txt"));
  Prefs().SetInt("LogName", 7);
  Prefs().SetInt("LogTimes", 3);
  auto logger = std::make_unique<BrixLogger>();
  logger->Init();
  // A plain message is not treated as a format string, so its braces reach the file untouched.
  logger->Info("hello {0} braces stay");
  // The exception's what() follows the message after a space: "failed disk full".
  logger->Error("failed", std::runtime_error("disk full"));
  // On the logger itself DebugFormat takes finished text; filling in the placeholders is done by
  // OVLog.
  logger->DebugFormat("already formatted 5");
  // The debug line comes after the last message severe enough to flush, so it may still be
  // buffered until the file is closed.
  CloseLogs(logger);

  EXPECT_EQ(ReadFile(Data() / "custom" / "Log-7-run3.txt"),
            "info|hello {0} braces stay\nerror|failed disk full\ndebug|already formatted 5\n");
}

TEST_F(BrixLoggerTest, OVLogForwardsToTheInstalledFileLogger) {
  WriteConfig(OneFileConfig("facade.log"));
  ConsoleCapture console;
  // The test keeps no pointer of its own, so Uninstall below has to make OVLog let go before Reset
  // can close the file.
  OVLog::Init(std::make_shared<BrixLogger>());
  OVLog::InfoFormat("GameApp {0}", "Init");
  OVLog::Warn("w", std::runtime_error("why"));
  OVLog::ErrorFormat("e{0}", 1);
  // An installed logger takes the lines over completely; they are not repeated on the console.
  EXPECT_TRUE(console.Lines().empty());
  OVLog::Uninstall();
  LogConfigurator::Reset();
  EXPECT_EQ(ReadFile(Data() / "facade.log"), "info|GameApp Init\nwarning|w why\nerror|e1\n");
}

TEST_F(BrixLoggerTest, AbsolutePathIsUsedAsGiven) {
  // Lies outside the data folder and in folders that do not exist yet, so the test covers both
  // that the path is not joined to the data folder and that its folders are made.
  const auto file = Root() / "elsewhere" / "deep" / "abs.log";
  WriteConfig(OneFileConfig(file.string()));
  BrixLogger logger;
  logger.Init();
  logger.Warn("absolute");
  // The file is still open here. A warning flushes by itself even though this configuration sets
  // no flush level.
  EXPECT_EQ(ReadFile(file), "warning|absolute\n");
}

TEST_F(BrixLoggerTest, FlushLevelComesFromTheConfiguration) {
  // Lowers the flush level from its default of warning to info. Without it the info line could
  // still be in the buffer when the file is read below.
  WriteConfig(OneFileConfig("flush.log", " flush=\"info\""));
  BrixLogger logger;
  logger.Init();
  logger.Info("on disk at once");
  EXPECT_EQ(ReadFile(Data() / "flush.log"), "info|on disk at once\n");
}

TEST_F(BrixLoggerTest, RollingFileRollsOverWhenFull) {
  WriteConfig(
      "<logging><logger name=\"Release\"><appender type=\"rolling_file\" path=\"Logs/${LogName}.log\" "
      "max_size=\"100\" max_files=\"2\" pattern=\"%v\"/></logger></logging>");
  BrixLogger logger;
  logger.Init();
  // Each line takes about 27 bytes with its line end, so three fit into 100 bytes (81) and the
  // fourth would make 108 and starts a new file. Thirty lines therefore roll over far more often
  // than the two times needed to fill the kept parts.
  for (int i = 0; i < 30; ++i) logger.Warn("line " + std::to_string(i) + " of the rolling test");
  EXPECT_TRUE(std::filesystem::exists(Data() / "Logs" / "Log-100.1.log"));
  EXPECT_TRUE(std::filesystem::exists(Data() / "Logs" / "Log-100.2.log"));
  // max_files counts the rolled-over parts and not the current file: .1 and .2 remain beside it
  // and older parts are dropped.
  EXPECT_FALSE(std::filesystem::exists(Data() / "Logs" / "Log-100.3.log"));
  // The newest lines are in the file without a part number.
  EXPECT_NE(ReadFile(LogFile(100)).find("line 29 of"), std::string::npos);
}

TEST_F(BrixLoggerTest, LevelsOfLoggerAndAppenderBothApply) {
  WriteConfig(
      "<logging><logger name=\"Release\" level=\"info\">"
      "<appender type=\"file\" path=\"all.log\" pattern=\"%l|%v\"/>"
      "<appender type=\"file\" path=\"errors.log\" pattern=\"%l|%v\" level=\"error\"/>"
      "</logger></logging>");
  // A message has to pass both levels. "d" fails at the logger, so neither file gets it; "i" and
  // "w" pass the logger but fail at the second appender, whose level is error; "e" reaches both
  // files.
  auto logger = std::make_unique<BrixLogger>();
  logger->Init();
  logger->Debug("d");
  logger->Info("i");
  logger->Warn("w");
  logger->Error("e");
  CloseLogs(logger);
  EXPECT_EQ(ReadFile(Data() / "all.log"), "info|i\nwarning|w\nerror|e\n");
  EXPECT_EQ(ReadFile(Data() / "errors.log"), "error|e\n");
}

TEST_F(BrixLoggerTest, PatternMayUseTheGlobalProperties) {
  WriteConfig(
      "<logging><logger name=\"Release\"><appender type=\"file\" path=\"p.log\" "
      "pattern=\"#${LogTimes} %v\"/></logger></logging>");
  // The pattern shows the count this launch uses, 41, and not the 42 stored for the next one.
  Prefs().SetInt("LogTimes", 41);
  BrixLogger logger;
  logger.Init();
  logger.Warn("x");
  EXPECT_EQ(ReadFile(Data() / "p.log"), "#41 x\n");
}

// A broken configuration is reported on the console and never crashes; the
// logger then writes nothing (or only to its good appenders).
TEST_F(BrixLoggerTest, BadConfigurationIsReportedAndSilent) {
  // Opening a file does not create its folder, so the data folder must exist first. The plain file
  // "blocker" then makes it impossible to create a folder of that name for blocker/x.log.
  std::filesystem::create_directories(Data());
  std::ofstream(Data() / "blocker") << "a file where a folder should be";
  // `problem` is a part of the message that must appear on the console. It quotes the faulty piece
  // where there is one, so the report leads to the place in the configuration.
  struct Case {
    const char* name;
    std::string xml;
    const char* problem;
    const char* goodFile;  // a file that still gets the line, or nullptr
  };
  // The rows fall into two groups. Where the document, the logger or its only appender is
  // unusable, nothing is written. Where only a setting is bad (max_size, level) or a second
  // appender is unknown, the problem is reported but the usable appender still gets its lines.
  const std::vector<Case> cases = {
      {"malformed", "<logging><logger name=\"Release\"", "not valid XML", nullptr},
      {"not xml", "just text", "not valid XML", nullptr},
      {"wrong root", "<config><logger name=\"Release\"/></config>", "root is <config>", nullptr},
      {"missing logger", "<logging><logger name=\"Editor\"/></logging>", "no logger \"Release\"", nullptr},
      {"unknown appender only",
       "<logging><logger name=\"Release\"><appender type=\"database\"/></logger></logging>",
       "unknown appender type \"database\"", nullptr},
      {"unknown appender beside a good one",
       "<logging><logger name=\"Release\"><appender type=\"smtp\"/>"
       "<appender type=\"file\" path=\"good.log\"/></logger></logging>",
       "unknown appender type \"smtp\"", "good.log"},
      {"file without path", "<logging><logger name=\"Release\"><appender type=\"file\"/></logger></logging>",
       "has no path", nullptr},
      {"folder cannot be made",
       "<logging><logger name=\"Release\"><appender type=\"file\" "
       "path=\"blocker/x.log\"/></logger></logging>",
       "cannot create the folder", nullptr},
      {"bad rolling size",
       "<logging><logger name=\"Release\"><appender type=\"rolling_file\" path=\"roll.log\" "
       "max_size=\"-5\"/></logger></logging>",
       "max_size=\"-5\"", "roll.log"},
      {"unknown level",
       "<logging><logger name=\"Release\" level=\"loud\"><appender type=\"file\" path=\"lvl.log\"/>"
       "</logger></logging>",
       "unknown level \"loud\"", "lvl.log"},
  };
  for (const auto& c : cases) {
    WriteConfig(c.xml);
    // Made anew for each row and before Init, so it holds the reports of this configuration only.
    ConsoleCapture console;
    auto logger = std::make_unique<BrixLogger>();
    ASSERT_NO_THROW(logger->Init()) << c.name;
    EXPECT_TRUE(console.Contains(c.problem)) << c.name;
    for (const auto& line : console.Lines()) EXPECT_EQ(line.type, engine::LogType::Error) << c.name;
    // Separates the reports made by Init from what the logging calls do: after it, writing must
    // not put anything on the console, however broken the configuration was.
    console.Clear();
    // The row's name is part of the line, so the search below finds this row's own message. It is
    // a warning and is therefore on disk without closing the file.
    logger->Warn(std::string("line of ") + c.name);
    logger->Error("e", std::runtime_error("x"));
    EXPECT_TRUE(console.Lines().empty()) << c.name;
    if (c.goodFile) {
      EXPECT_NE(ReadFile(Data() / c.goodFile).find(c.name), std::string::npos) << c.name;
    }
    // Closes this row's file and clears the shared loggers before the next configuration is
    // loaded.
    CloseLogs(logger);
  }
  // Only the files of good appenders and the blocker exist.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Data()))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // The four names are the blocker and the `goodFile` entries of the table, so a row that should
  // stay silent has not left even an empty file behind.
  EXPECT_EQ(names, (std::vector<std::string>{"blocker", "good.log", "lvl.log", "roll.log"}));
}

}  // namespace
