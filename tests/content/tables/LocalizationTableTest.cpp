// The localization table: the language comes from the "NowLanguage"
// preference when the table is made, "[r]" becomes a line break, and absent
// texts are "".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/LocalizationTable.h"
#include "framework/prefs/PlayerPrefsSystem.h"

namespace {

using table_test::TableTest;

// The JA title has three breaks, two of them adjacent, so replacing just the first "[r]" or
// merging neighbours would show. "OnlyEN" leaves three columns out.
constexpr const char* kTexts = R"({
  "Title": {"EN": "Hello[r]cat", "ZH_TW": "哈囉[r]貓", "ZH_CH": "哈啰[r]猫", "JA": "a[r]b[r][r]c"},
  "OnlyEN": {"EN": "Only English"}
})";

class LocalizationTableTest : public TableTest {};

TEST_F(LocalizationTableTest, LocalizationTextGivesTheLanguagesColumnWithLineBreaks) {
  struct Case {
    eLanguage language;
    std::string title;
    std::string onlyEN;
    std::string font;
  };
  // A column that is left out gives empty text and does not fall back to English. ZH_CH is the one
  // language here with a font of its own.
  const std::vector<Case> cases = {
      {eLanguage::EN, "Hello\ncat", "Only English", "sjis_sp_setofont"},
      {eLanguage::ZH_TW, "哈囉\n貓", "", "sjis_sp_setofont"},
      {eLanguage::ZH_CH, "哈啰\n猫", "", "ZCOOLKuaiLe-Regular"},
      {eLanguage::JA, "a\nb\n\nc", "", "sjis_sp_setofont"},
  };
  for (const auto& c : cases) {
    // Must come before the table is made, because the table takes its language at construction; a
    // new table is therefore built for each case.
    PlayerPrefsSystem::SetNowLanguage(c.language);
    const LocalizationTable table(kTexts);
    EXPECT_EQ(table.language, c.language);
    EXPECT_EQ(table.LocalizationText("Title"), c.title) << ToName(c.language);
    EXPECT_EQ(table.LocalizationText("OnlyEN"), c.onlyEN) << ToName(c.language);
    EXPECT_EQ(table.LocalizationText("Missing"), "") << ToName(c.language);
    EXPECT_EQ(table.FontName(), c.font) << ToName(c.language);
  }
  // Neither the missing row nor the left-out columns may log anything.
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(LocalizationTableTest, TheLanguageIsFixedWhenTheTableIsMade) {
  PlayerPrefsSystem::SetNowLanguage(eLanguage::JA);
  const LocalizationTable table(kTexts);
  // Changes the preference while the table is alive; the JA title below shows that the table does
  // not look at it again.
  PlayerPrefsSystem::SetNowLanguage(eLanguage::EN);
  EXPECT_EQ(table.LocalizationText("Title"), "a\nb\n\nc");
  EXPECT_EQ(table.FontName(), "sjis_sp_setofont");
}

TEST_F(LocalizationTableTest, TheColumnAccessorsGiveTheRawText) {
  // No language is set first, because these accessors name their column themselves. They also
  // leave "[r]" as written, since turning it into a line break is the work of LocalizationText.
  const LocalizationTable table(kTexts);
  EXPECT_EQ(table.TextEN("Title"), "Hello[r]cat");
  EXPECT_EQ(table.TextZH_TW("Title"), "哈囉[r]貓");
  EXPECT_EQ(table.TextZH_CH("Title"), "哈啰[r]猫");
  EXPECT_EQ(table.TextJA("Title"), "a[r]b[r][r]c");
  EXPECT_EQ(table.TextJA("OnlyEN"), "");
  EXPECT_EQ(table.TextEN("Missing"), "");
  EXPECT_TRUE(Lines().empty()) << Dump();
}

}  // namespace
