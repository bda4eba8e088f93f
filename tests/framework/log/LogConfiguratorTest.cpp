/*
 * Checks placeholder expansion and logger lookup, both of which work on static state shared by the
 * process. SetGlobalProperty supplies the values that Expand inserts, and a successful Configure
 * has to come before GetLogger can return a logger. Captured console lines show which problems are
 * reported and which input passes silently.
 */
#include "framework/log/LogConfigurator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/log/LogTestFolders.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::LogConfigurator;
using test::ConsoleCapture;

class LogConfiguratorTest : public catmerge_test::LogTestFolders {};

TEST_F(LogConfiguratorTest, ExpandReplacesKnownPlaceholders) {
  LogConfigurator::SetGlobalProperty("LogName", "Log-100");
  LogConfigurator::SetGlobalProperty("LogTimes", "7");
  struct Case {
    const char* text;
    const char* expanded;
  };
  // Only a complete "${name}" is replaced. In "${LogTimes}${" the first part becomes 7 and the
  // unclosed "${" stays as text, without a warning.
  const std::vector<Case> cases = {
      {"Logs/${LogName}.log", "Logs/Log-100.log"},
      {"${LogName}-${LogTimes}-${LogName}", "Log-100-7-Log-100"},
      {"no placeholders", "no placeholders"},
      {"", ""},
      {"$LogName and {LogName}", "$LogName and {LogName}"},
      {"unclosed ${LogName", "unclosed ${LogName"},
      {"${LogTimes}${", "7${"},
  };
  ConsoleCapture console;
  for (const auto& c : cases) EXPECT_EQ(LogConfigurator::Expand(c.text), c.expanded) << c.text;
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(LogConfiguratorTest, UnknownPlaceholderBecomesEmptyWithAWarning) {
  ConsoleCapture console;
  EXPECT_EQ(LogConfigurator::Expand("a${Nope}b"), "ab");
  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, engine::LogType::Warning);
  EXPECT_NE(console.Lines()[0].text.find("\"Nope\""), std::string::npos);
}

TEST_F(LogConfiguratorTest, PropertiesAreReplacedAndResetForgetsThem) {
  LogConfigurator::SetGlobalProperty("LogName", "Log-1");
  LogConfigurator::SetGlobalProperty("LogName", "Log-2");
  EXPECT_EQ(LogConfigurator::GlobalProperty("LogName"), "Log-2");
  // An unset property reads as an empty string, so it looks the same as one that Reset has
  // forgotten.
  EXPECT_EQ(LogConfigurator::GlobalProperty("Other"), "");
  LogConfigurator::Reset();
  EXPECT_EQ(LogConfigurator::GlobalProperty("LogName"), "");
}

TEST_F(LogConfiguratorTest, OnlyTheRequestedLoggerOpensItsFiles) {
  ASSERT_TRUE(LogConfigurator::Configure(
      "<logging><logger name=\"A\"><appender type=\"file\" path=\"a.log\"/></logger>"
      "<logger name=\"B\"><appender type=\"file\" path=\"b.log\"/></logger></logging>"));
  const auto a = LogConfigurator::GetLogger("A");
  ASSERT_NE(a, nullptr);
  // A second request must return the same object, so the file is not opened again by another
  // logger.
  EXPECT_EQ(LogConfigurator::GetLogger("A"), a);
  EXPECT_TRUE(std::filesystem::exists(Data() / "a.log"));
  // B is configured as well, but nobody asked for it, so its file must not appear.
  EXPECT_FALSE(std::filesystem::exists(Data() / "b.log"));
}

TEST_F(LogConfiguratorTest, FailedConfigureForgetsThePreviousOne) {
  ASSERT_TRUE(LogConfigurator::Configure("<logging><logger name=\"A\"/></logging>"));
  ConsoleCapture console;
  // The root element is never closed, so parsing fails. The old configuration is not kept as a
  // fallback, and asking for A afterwards gives null.
  EXPECT_FALSE(LogConfigurator::Configure("<logging>"));
  EXPECT_EQ(LogConfigurator::GetLogger("A"), nullptr);
  EXPECT_TRUE(console.Contains("not valid XML"));
  EXPECT_TRUE(console.Contains("no logging configuration"));
}

}  // namespace
