/*
 * Registers small providers with the static AutomationDump, calls Build and checks the JSON text
 * that comes out. The registrations are shared by the whole process, so the fixture clears them
 * before and after each test; otherwise a provider left by one test would show up in the next
 * one's dump. Some tests compare the text exactly, which also pins the key order, while others
 * look up single paths through Expectation.
 */
#include "game/automation/AutomationDump.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/automation/Expectation.h"
#include "support/HeadlessEngine.h"

namespace {

class AutomationDumpTest : public ::testing::Test {
 protected:
  void SetUp() override { AutomationDump::Clear(); }
  void TearDown() override { AutomationDump::Clear(); }

  static AutomationDump::Provider Text(std::string text) {
    // The text is captured by copy, so the provider stays valid after this call's parameter is
    // gone.
    return AutomationDump::Provider([text] { return text; });
  }
  static bool Holds(const std::string& dump, const char* path, CompareOp op, const char* value) {
    return Expectation::Check(dump, path, op, value).status == ExpectResult::Status::Passed;
  }
};

TEST_F(AutomationDumpTest, ListsTheFixedKeysInTheirOrderWhateverTheRegistrationOrder) {
  ASSERT_TRUE(AutomationDump::Register("counters", Text(R"({"money":5})")));
  ASSERT_TRUE(AutomationDump::Register("scene", Text("1")));
  ASSERT_TRUE(AutomationDump::Register("frame", Text("7")));
  // The order is that of Keys(), not of the calls above. Keys with no provider are left out, and a
  // provider's text goes in as JSON, so counters becomes a nested object rather than a quoted
  // string.
  EXPECT_EQ(AutomationDump::Build(), R"({"frame":7,"scene":1,"counters":{"money":5}})");
}

TEST_F(AutomationDumpTest, HasExactlyTheKeysOfThePublicInterface) {
  // Compared as a whole, so adding, renaming or moving a key fails here until this list is changed
  // too.
  const std::vector<std::string_view> expected = {
      "frame",  "now",    "scene", "record", "popups",  "loader", "counters", "tutorial",     "field",
      "cloner", "boosts", "shop",  "offers", "gift",    "gacha",  "handMenu", "achievements", "prefs",
      "share",  "memory", "daily", "wheel",  "adWheel", "editor", "album"};
  EXPECT_EQ(AutomationDump::Keys(), expected);
}

TEST_F(AutomationDumpTest, RefusesKeysOutsideTheInterfaceAndEmptyProviders) {
  test::ConsoleLines console;
  EXPECT_FALSE(AutomationDump::Register("money", Text("1")));
  // A valid key does not help when the provider is a default-constructed, empty one.
  EXPECT_FALSE(AutomationDump::Register("scene", AutomationDump::Provider()));
  EXPECT_FALSE(AutomationDump::IsRegistered("money"));
  EXPECT_FALSE(AutomationDump::IsRegistered("scene"));
  EXPECT_TRUE(console.Contains("'money' is not a key of the dump"));
  EXPECT_EQ(AutomationDump::Build(), "{}");
}

TEST_F(AutomationDumpTest, ABrokenProviderGivesNullAndLeavesTheOthers) {
  test::ConsoleLines console;
  AutomationDump::Register("frame", Text("3"));
  AutomationDump::Register("popups", Text("{open: [Quit]"));
  // The return type is written out because a body that only throws would otherwise be deduced as
  // void.
  AutomationDump::Register(
      "loader", AutomationDump::Provider([]() -> std::string { throw std::runtime_error("loader gone"); }));
  const std::string dump = AutomationDump::Build();
  EXPECT_TRUE(Holds(dump, "frame", CompareOp::Equal, "3")) << dump;
  EXPECT_TRUE(Holds(dump, "popups", CompareOp::Equal, "null")) << dump;
  EXPECT_TRUE(Holds(dump, "loader", CompareOp::Equal, "null")) << dump;
  EXPECT_TRUE(console.Contains("'popups' returned text that is not JSON"));
  EXPECT_TRUE(console.Contains("loader gone"));
}

TEST_F(AutomationDumpTest, ALaterProviderReplacesAnEarlierOneAndOnlyItsOwnerRemovesIt) {
  // Kept in variables because Unregister takes the provider as well as the key, and removes the
  // entry only if that provider is the one now registered.
  const AutomationDump::Provider first = Text("1");
  const AutomationDump::Provider second = Text("2");
  AutomationDump::Register("scene", first);
  AutomationDump::Register("scene", second);
  EXPECT_EQ(AutomationDump::Build(), R"({"scene":2})");
  // The first owner going away must not take the replacement with it.
  AutomationDump::Unregister("scene", first);
  EXPECT_EQ(AutomationDump::Build(), R"({"scene":2})");
  AutomationDump::Unregister("scene", second);
  EXPECT_FALSE(AutomationDump::IsRegistered("scene"));
}

TEST_F(AutomationDumpTest, IndentedFormIsTheSameDocument) {
  AutomationDump::Register("scene", Text("1"));
  AutomationDump::Register("popups", Text(R"({"open":["Quit"],"queued":[]})"));
  const std::string pretty = AutomationDump::Build(2);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  EXPECT_EQ(AutomationDump::Build().find('\n'), std::string::npos);
  EXPECT_TRUE(Holds(pretty, "popups.open", CompareOp::Contains, "Quit"));
  EXPECT_TRUE(Holds(pretty, "scene", CompareOp::Equal, "1"));
}

}  // namespace
