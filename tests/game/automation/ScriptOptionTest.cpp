/*
 * Checks that CommandLine::Parse keeps the value after --script as an optional source, takes "-"
 * as readily as a file name, and refuses the option without a usable value.
 */
#include <gtest/gtest.h>

#include "game/boot/CommandLine.h"

namespace {

TEST(ScriptOptionTest, TakesAFileOrStandardInput) {
  for (const char* source : {"smoke.script", "-"}) {
    const auto result = CommandLine::Parse({"--headless", "--script", source});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->script, source);
  }
  const auto plain = CommandLine::Parse({"--headless"});
  ASSERT_TRUE(plain.options);
  EXPECT_FALSE(plain.options->script);
}

TEST(ScriptOptionTest, NeedsASource) {
  // A missing value and an empty one both fail; an accepted "" would be a present source naming no
  // file.
  for (const auto& args : {std::vector<std::string>{"--script"}, std::vector<std::string>{"--script", ""}}) {
    const auto result = CommandLine::Parse(args);
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find("--script"), std::string::npos) << result.error;
  }
  EXPECT_NE(CommandLine::Usage().find("--script"), std::string::npos);
}

}  // namespace
