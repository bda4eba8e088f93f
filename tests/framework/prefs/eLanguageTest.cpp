// Language names as the "NowLanguage" preference stores them.

#include "framework/prefs/eLanguage.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A table pairs enumeration numbers with names and is checked in both directions, then near-miss
// texts and numbers outside 0 to 3 are shown to give no result.
struct NamedLanguage {
  int value;
  std::string_view name;
};

TEST(eLanguageTest, MembersHaveTheirFixedValuesAndNames) {
  const std::vector<NamedLanguage> cases = {{0, "EN"}, {1, "ZH_TW"}, {2, "ZH_CH"}, {3, "JA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto language = static_cast<eLanguage>(c.value);
    EXPECT_EQ(ToName(language), c.name);
    // The assertion must come before the dereference below, because dereferencing an empty
    // optional is undefined behaviour.
    ASSERT_TRUE(ParseLanguage(c.name).has_value());
    EXPECT_EQ(*ParseLanguage(c.name), language);
  }
}

TEST(eLanguageTest, OnlyExactMemberNamesParse) {
  for (std::string_view text : {"", "en", "zh_tw", "ZH-TW", " EN", "EN ", "ZH", "1", "FR", "ZH_TWX"}) {
    EXPECT_FALSE(ParseLanguage(text).has_value()) << '"' << text << '"';
  }
}

TEST(eLanguageTest, AValueOutsideTheEnumerationHasNoName) {
  // 4 is one past JA, which is 3.
  EXPECT_EQ(ToName(static_cast<eLanguage>(4)), "");
  EXPECT_EQ(ToName(static_cast<eLanguage>(-1)), "");
}

}  // namespace
