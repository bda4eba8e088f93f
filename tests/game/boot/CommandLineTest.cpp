/*
 * Passes argument lists to CommandLine::Parse, which gives either filled options or none and an
 * error text. The tests go from a full set of options through the defaults to a table of bad
 * inputs. The last one holds the usage text against ScriptParser and AutomationDump, so a script
 * command or dump key missing from the help fails here.
 */
#include "game/boot/CommandLine.h"

#include <gtest/gtest.h>

#include "game/automation/AutomationDump.h"
#include "game/automation/ScriptParser.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto result = CommandLine::Parse({"--headless", "--frames", "90", "--seed", "42", "--clock",
                                    "2026-12-23T09:30:00+08:00", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
                                    "--window", "720x1280", "--system-language", "ja_JP"});
  // Must stop the test on failure, since the next line dereferences the options.
  ASSERT_TRUE(result.options) << result.error;
  const auto& o = *result.options;
  EXPECT_TRUE(o.engine.headless);
  EXPECT_EQ(o.engine.frameLimit, 90);
  EXPECT_EQ(o.engine.seed, 42u);
  ASSERT_TRUE(o.engine.clockStart);
  // The time comes back with its +08:00 offset, not converted to UTC.
  EXPECT_EQ(o.engine.clockStart->ToIso8601(), "2026-12-23T09:30:00+08:00");
  EXPECT_EQ(o.engine.dataDir, "/tmp/d");
  EXPECT_EQ(o.engine.contentDir, "/tmp/a");
  EXPECT_EQ(o.engine.windowWidth, 720);
  EXPECT_EQ(o.engine.windowHeight, 1280);
  EXPECT_EQ(o.systemLanguage, "ja_JP");
}

TEST(CommandLineTest, LangIsAnotherNameForTheSystemLanguage) {
  for (const char* option : {"--lang", "--system-language"}) {
    auto result = CommandLine::Parse({option, "zh_TW"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->systemLanguage, "zh_TW") << option;
    // Either spelling without a value after it is refused.
    EXPECT_FALSE(CommandLine::Parse({option}).options) << option;
  }
}

TEST(CommandLineTest, DefaultsNeedNoOptions) {
  auto result = CommandLine::Parse({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->engine.headless);
  EXPECT_FALSE(result.options->engine.frameLimit);
  // A data directory is filled in even when --data-dir is not given.
  EXPECT_FALSE(result.options->engine.dataDir.empty());
}

TEST(CommandLineTest, RejectsBadInputWithAOneLineMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // A number must fill the whole argument, so 12x fails despite its leading 12. Good form is not
  // enough either: month 13 and a 10x10 window are both refused.
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-5"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--clock", "yesterday"}, "yesterday"},
      {{"--clock", "2026-13-01T00:00:00+08:00"}, "--clock"},
      {{"--window", "wide"}, "--window"},
      {{"--window", "10x10"}, "--window"},
      {{"--data-dir"}, "--data-dir"},
      {{"headless"}, "headless"},
  };
  for (const auto& c : cases) {
    auto result = CommandLine::Parse(c.args);
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
  }
}

}  // namespace

namespace {

TEST(CommandLineHelp, ListsEveryScriptCommandAndDumpKeyAndEveryExampleParses) {
  const std::string usage = CommandLine::Usage();
  for (const ScriptParser::CommandHelp& command : ScriptParser::Commands()) {
    SCOPED_TRACE(std::string(command.example));
    EXPECT_NE(usage.find(std::string(command.example)), std::string::npos);
    // Finding the example in the help shows only that it is printed; parsing it shows that it
    // works as a command.
    const ScriptLine parsed = ScriptParser::ParseLine(command.example);
    EXPECT_EQ(parsed.kind, ScriptLine::Kind::Command) << parsed.error;
  }
  // The leading space stops a match inside an option: frame also occurs in --frames, but after a
  // dash.
  for (std::string_view key : AutomationDump::Keys())
    EXPECT_NE(usage.find(" " + std::string(key)), std::string::npos) << key;
}

}  // namespace
