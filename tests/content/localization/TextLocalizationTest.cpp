// TextLocalization: a label shows its id's text in the current language and
// the language's font, keeps its laid-out text when there is no text, and
// fills itself in again when the language changes.

#include "content/localization/TextLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.h"

namespace {

using l10ntest::LocalizationFixture;

// Builds on the shared fixture, which starts each test in English with a small table and recorded
// font requests.
class TextLocalizationTest : public LocalizationFixture {
 protected:
  // A laid-out label with a TextLocalization of that id, started.
  engine::UI::Text* Label(const std::string& id, const std::string& laidOut = "laid out") {
    // Adding the component does not fill the label in yet; that happens when it starts, in the
    // next frame the test runs.
    engine::UI::Text* text = MakeLabel("Label_" + id, laidOut);
    text->gameObject()->AddComponent<TextLocalization>(id);
    return text;
  }
};

TEST_F(TextLocalizationTest, ShowsTheTextAndFontOfEachLanguage) {
  struct Case {
    eLanguage language;
    std::string title;
    std::string twoLines;
    const char* fontName;
  };
  // The table's "[r]" arrives as a real line break, and only ZH_CH uses the second font.
  const std::vector<Case> cases = {
      {eLanguage::EN, "Welcome back!", "Top\nBottom", l10ntest::kLatinFont},
      {eLanguage::ZH_TW, "歡迎回來！", "上\n下", l10ntest::kLatinFont},
      {eLanguage::ZH_CH, "欢迎回来！", "上\n下", l10ntest::kSimplifiedFont},
      {eLanguage::JA, "おかえり！", "うえ\nした", l10ntest::kLatinFont},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToName(c.language)));
    // Set before the labels are made, so they start in this language and no change event is
    // needed.
    UseLanguage(c.language);
    engine::UI::Text* title = Label("Title_Offline");
    engine::UI::Text* twoLines = Label("Two_Lines");
    EXPECT_EQ(title->text(), "laid out") << "nothing happens before the label starts";
    Frames();
    EXPECT_EQ(title->text(), c.title);
    EXPECT_EQ(twoLines->text(), c.twoLines);
    EXPECT_EQ(title->font(), fonts.at(c.fontName));
    EXPECT_EQ(twoLines->font(), fonts.at(c.fontName));
  }
}

// The label is laid out in the simplified font while both languages used here take the Latin one,
// so the font check proves that the font was replaced although the text was not.
TEST_F(TextLocalizationTest, AnIdWithoutTextKeepsTheLaidOutTextButStillTakesTheFont) {
  struct Case {
    const char* name;
    eLanguage language;
    std::string id;
    bool logged;  // a text id without text is a content mistake worth a line
  };
  const std::vector<Case> cases = {
      {"empty id", eLanguage::EN, "", false},
      {"absent id", eLanguage::EN, "No_Such_Text", true},
      {"row without this language", eLanguage::JA, "Only_EN", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseLanguage(c.language);
    // A new collector for each case, so a line from the case before cannot satisfy or spoil this
    // one.
    const test::ConsoleLines lines;
    engine::UI::Text* text = MakeLabel("Label", "As laid out", SimplifiedFont());
    text->gameObject()->AddComponent<TextLocalization>(c.id);
    Frames();
    EXPECT_EQ(text->text(), "As laid out");
    EXPECT_EQ(text->font(), LatinFont());
    if (c.logged) {
      EXPECT_TRUE(lines.Contains("text id " + c.id + " has no"));
    } else {
      EXPECT_TRUE(lines.lines().empty());
    }
  }
}

TEST_F(TextLocalizationTest, AFontThatCannotBeHadLeavesTheLaidOutFont) {
  // The provider now finds no font under any name and returns null.
  fonts.clear();
  engine::UI::Text* text = MakeLabel("Label", "As laid out", SimplifiedFont());
  text->gameObject()->AddComponent<TextLocalization>("Title_Offline");
  Frames();
  EXPECT_EQ(text->text(), "Welcome back!");
  EXPECT_EQ(text->font(), SimplifiedFont());
  // The whole list is compared, so the language's font was asked for exactly once and no other
  // font was tried in its place.
  EXPECT_EQ(fontsAsked, std::vector<std::string>{l10ntest::kLatinFont});
}

TEST_F(TextLocalizationTest, WithoutATextBesideItNothingBreaks) {
  auto* go = engine::GameObject::Create("NoText");
  auto* localization = go->AddComponent<TextLocalization>("Title_Offline");
  Frames();
  // A second fill-in after the one at start; the count below shows that it adds no second line.
  localization->Refresh();
  EXPECT_TRUE(Logged("NoText", "no Text"));
  EXPECT_EQ(console.lines().size(), 1u) << "said once, not at every fill-in";
}

// Covers three labels through one change: one with a text in both languages, one with English
// only, and one disabled meanwhile. No frame runs after the first one, so the updates must happen
// inside ChangeLanguage and SetActive themselves.
TEST_F(TextLocalizationTest, FillsItselfInAgainWhenTheLanguageChanges) {
  engine::UI::Text* title = Label("Title_Offline");
  engine::UI::Text* onlyEN = Label("Only_EN", "As laid out");
  engine::UI::Text* hidden = Label("Two_Lines");
  Frames();
  ASSERT_EQ(onlyEN->text(), "English only");
  hidden->gameObject()->SetActive(false);

  LocalizationSource::ChangeLanguage(eLanguage::ZH_CH);
  EXPECT_EQ(title->text(), "欢迎回来！");
  EXPECT_EQ(title->font(), SimplifiedFont());
  // The component has to remember the text from before its first fill-in; otherwise "English only"
  // would stay on screen in Chinese.
  EXPECT_EQ(onlyEN->text(), "As laid out") << "no text in the new language brings the laid-out text back";
  EXPECT_EQ(onlyEN->font(), SimplifiedFont());
  EXPECT_EQ(hidden->text(), "Top\nBottom") << "a disabled label waits";
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_CH) << "the choice is stored";

  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "上\n下") << "and catches up when it is enabled again";
  EXPECT_EQ(hidden->font(), SimplifiedFont());

  // Going back shows that falling back to the laid-out text did not lose the label's id.
  LocalizationSource::ChangeLanguage(eLanguage::EN);
  EXPECT_EQ(title->text(), "Welcome back!");
  EXPECT_EQ(onlyEN->text(), "English only");
  EXPECT_EQ(title->font(), LatinFont());
}

// The change comes between adding the component and its start. The label stays as laid out until
// then, and its start reads the language that is current by that time.
TEST_F(TextLocalizationTest, ALabelThatHasNotStartedIsNotFilledInByALanguageChange) {
  engine::UI::Text* text = Label("Title_Offline");
  LocalizationSource::ChangeLanguage(eLanguage::JA);
  EXPECT_EQ(text->text(), "laid out");
  Frames();
  EXPECT_EQ(text->text(), "おかえり！");
}

TEST_F(TextLocalizationTest, ADestroyedLabelNoLongerListens) {
  engine::UI::Text* text = Label("Title_Offline");
  Frames();
  // Shows that the started label did register, so the zero further down means that it was removed.
  ASSERT_EQ(LocalizationSource::LanguageChanged().Count(), 1u);
  engine::GameObject::Destroy(text->gameObject());
  // A frame is run after Destroy before the listeners are counted.
  Frames();
  EXPECT_EQ(LocalizationSource::LanguageChanged().Count(), 0u);
  LocalizationSource::ChangeLanguage(eLanguage::JA);  // would reach a dead label if it still listened
}

// The fixture starts in English, so the first call asks for the language already in use, and 7 is
// no member of eLanguage. Neither may raise the event or change the language, and the second
// leaves a line in the log.
TEST_F(TextLocalizationTest, ChangeLanguageIgnoresTheSameLanguageAndValuesOutsideTheEnumeration) {
  int raised = 0;
  LocalizationSource::LanguageChanged().Add(
      engine::Delegate<void(eLanguage)>([&raised](eLanguage) { ++raised; }));
  LocalizationSource::ChangeLanguage(eLanguage::EN);
  LocalizationSource::ChangeLanguage(static_cast<eLanguage>(7));
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(LocalizationSource::Language(), eLanguage::EN);
  EXPECT_TRUE(Logged("7", "not a language"));
  // A real change raises the event once, which proves that the counter was listening when it
  // stayed at 0.
  LocalizationSource::ChangeLanguage(eLanguage::ZH_TW);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(LocalizationSource::Text("Title_Offline"), "歡迎回來！");
}

}  // namespace
