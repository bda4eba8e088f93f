/*
 * Checks how text becomes coloured spans, how TextLayout breaks and places those spans as runs in
 * a box, and how fonts load. Expected widths are measured with the same font and size as the
 * layout, so no glyph widths are written down here. Lines turns the positioned runs back into text
 * for comparison. Tests on the fixture, and the one on font sizes, are skipped when the font file
 * is absent.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/TextMarkup.h"

namespace {

using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;
using engine::TextSpan;

const engine::Color kRedColor{1, 0, 0, 1};

TEST(TextMarkupTest, ParsesColourPairsAndLeavesEverythingElseAsText) {
  const engine::Color green{0, 1, 0, 1};
  const engine::Color halfBlue{0, 0, 1, 0x80 / 255.0f};
  struct Case {
    const char* text;
    std::vector<TextSpan> spans;
  };
  // A closing tag returns to the colour around it, so z is red again after the green y. A tag that
  // is unpaired or has a bad colour stays in the text, which comes out as one uncoloured span;
  // empty text gives no spans at all.
  const std::vector<Case> cases = {
      {"plain", {{"plain", std::nullopt}}},
      {"a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", kRedColor}, {"c", std::nullopt}}},
      {"<color=#ff0000>x<color=#00FF00>y</color>z</color>",
       {{"x", kRedColor}, {"y", green}, {"z", kRedColor}}},
      {"<color=#0000FF80>t</color>", {{"t", halfBlue}}},
      {"<color=\"#FF0000\">q</color>", {{"q", kRedColor}}},
      {"<COLOR=#FF0000>u</COLOR>", {{"u", kRedColor}}},
      {"open <color=#FF0000>never closed", {{"open <color=#FF0000>never closed", std::nullopt}}},
      {"stray</color> close", {{"stray</color> close", std::nullopt}}},
      {"<color=#F00>short</color>", {{"<color=#F00>short</color>", std::nullopt}}},
      {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", std::nullopt}}},
      {"1 < 2 <b>", {{"1 < 2 <b>", std::nullopt}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::TextMarkup::Parse(c.text), c.spans) << c.text;
}

TEST(TextMarkupTest, HexColours) {
  EXPECT_EQ(engine::TextMarkup::ParseHexColor("#FF0000"), kRedColor);
  EXPECT_EQ(engine::TextMarkup::ParseHexColor("#00000000"), (engine::Color{0, 0, 0, 0}));
  // In turn: no hash sign, four digits, seven digits, letters that aren't hexadecimal, and
  // nothing. Six digits give an opaque colour and eight include the alpha.
  for (const char* bad : {"FF0000", "#FF00", "#FF00000", "#XYZXYZ", ""})
    EXPECT_FALSE(engine::TextMarkup::ParseHexColor(bad).has_value()) << bad;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = rendertest::TestFont();
    // A skip in SetUp also keeps the test body from running, so the tests may use font without
    // checking it for null.
    if (!font) GTEST_SKIP() << "font " << rendertest::kFontPath << " not installed";
    settings.font = font;
    settings.fontSize = 20;
  }
  // The lines of a layout, as text.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    float y = -1;
    for (const auto& run : layout.runs()) {
      // Runs with the same y belong to one line, so a line in several colours is joined again. An
      // empty line has no run and therefore doesn't appear in the result.
      if (lines.empty() || run.rect.y != y) lines.emplace_back();
      lines.back() += run.text;
      y = run.rect.y;
    }
    return lines;
  }
  // The size must match settings.fontSize, or the boxes built from this width would no longer fit
  // the text they are meant for.
  int Width(const std::string& text) { return font->MeasureWidth(20, text); }

  std::shared_ptr<engine::Font> font;
  TextSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithoutSplittingWords) {
  // The extra unit keeps rounding from pushing the last word out of a box that is exactly as wide
  // as the text.
  const float box = static_cast<float>(Width("alpha beta")) + 1;
  // A box height of 0 sets no limit: both lines are kept, although lines below a box with a real
  // height are dropped by default. The space at the break belongs to neither line.
  const auto layout = TextLayout::Build("alpha beta alpha beta", settings, {box, 0});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"alpha beta", "alpha beta"}));
  for (const auto& run : layout.runs()) EXPECT_LE(run.rect.xMax(), box);
}

TEST_F(TextLayoutTest, WordLongerThanTheBoxBreaksBetweenCharacters) {
  const float box = static_cast<float>(Width("abcd")) + 1;
  // There is no space to break at, so each line takes as many characters as fit: four, four and
  // the remaining two.
  const auto layout = TextLayout::Build("abcdefghij", settings, {box, 0});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST_F(TextLayoutTest, ChineseAndJapaneseBreakBetweenAnyCharacters) {
  const float box = static_cast<float>(Width("你好世")) + 1;
  EXPECT_EQ(Lines(TextLayout::Build("你好世界和平", settings, {box, 0})),
            (std::vector<std::string>{"你好世", "界和平"}));
  EXPECT_EQ(Lines(TextLayout::Build("こんにちは", settings, {box, 0})),
            (std::vector<std::string>{"こんに", "ちは"}));
  // Latin words inside Chinese text stay whole.
  const float wide = static_cast<float>(Width("得到Gold")) + 1;
  EXPECT_EQ(Lines(TextLayout::Build("得到Gold奖励", settings, {wide, 0})),
            (std::vector<std::string>{"得到Gold", "奖励"}));
}

TEST_F(TextLayoutTest, AKatakanaWordStaysWholeAndAWordBrokenInTwoIsReported) {
  struct Case {
    const char* text;
    const char* box;  // the box is as wide as this text
    std::vector<std::string> lines;
    bool split;
  };
  // In the first case five characters fit, which would cut the katakana word after two of its
  // four; it moves down whole instead. The third case is a single word of ten characters in a box
  // for six, so it has to be cut and splitsWord reports it. Breaking at a space doesn't count as a
  // split.
  const Case cases[] = {
      {"ネコのショップ", "ネコのショ", {"ネコの", "ショップ"}, false},
      {"無料ギフトボックス", "無料ギフトボック", {"無料", "ギフトボックス"}, false},
      {"プライバシーポリシー", "プライバシー", {"プライバシー", "ポリシー"}, true},
      {"alpha beta", "alpha", {"alpha", "beta"}, false},
      {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const float box = static_cast<float>(Width(c.box)) + 1;
    const auto layout = TextLayout::Build(c.text, settings, {box, 0});
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_EQ(layout.splitsWord(), c.split);
  }
}

TEST_F(TextLayoutTest, ClosingPunctuationDoesNotStartALine) {
  const float box = static_cast<float>(Width("你好")) + 1;
  // Two characters fit, which would leave the full stop alone on the second line, so the character
  // before it moves down with it.
  EXPECT_EQ(Lines(TextLayout::Build("你好。", settings, {box, 0})), (std::vector<std::string>{"你", "好。"}));
}

TEST_F(TextLayoutTest, NewlinesBreakAndOverflowDoesNotWrap) {
  settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  const auto layout = TextLayout::Build("a long first line\nsecond\n\nfourth", settings, {10, 0});
  // The empty third line counts here but has no run, so Lines returns only three entries. The box
  // is 10 wide, which shows that width is ignored with Overflow.
  EXPECT_EQ(layout.lineCount(), 4);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"a long first line", "second", "fourth"}));
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
  const float lineHeight = static_cast<float>(font->LineHeight(20));
  // The third line would end at 3 line heights, below the box's 2.5, so it is dropped whole and
  // not cut.
  EXPECT_EQ(TextLayout::Build("1\n2\n3", settings, {200, lineHeight * 2.5f}).lineCount(), 2);
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  EXPECT_EQ(TextLayout::Build("1\n2\n3", settings, {200, lineHeight * 2.5f}).lineCount(), 3);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  const engine::Vector2 box{300, 200};
  const float w = static_cast<float>(Width("Hi"));
  const float h = static_cast<float>(font->LineHeight(20));
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  const std::vector<Case> cases = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::MiddleCenter, (300 - w) / 2, (200 - h) / 2},
      {TextAnchor::LowerRight, 300 - w, 200 - h},
      {TextAnchor::UpperRight, 300 - w, 0},
      {TextAnchor::LowerLeft, 0, 200 - h},
  };
  for (const Case& c : cases) {
    settings.alignment = c.anchor;
    const auto layout = TextLayout::Build("Hi", settings, box);
    // Stops the test here if the count is wrong; in the tests that go on to index runs, this
    // prevents reading past the end.
    ASSERT_EQ(layout.runs().size(), 1u);
    EXPECT_NEAR(layout.bounds().x, c.x, 1) << static_cast<int>(c.anchor);
    EXPECT_NEAR(layout.bounds().y, c.y, 1) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
  settings.alignment = TextAnchor::UpperCenter;
  const auto layout = TextLayout::Build("wide line here\nx", settings, {400, 0});
  ASSERT_EQ(layout.runs().size(), 2u);
  const auto& a = layout.runs()[0].rect;
  const auto& b = layout.runs()[1].rect;
  // The middle of each line must lie at 400 / 2 = 200, whatever its length. Aligning the block as
  // a whole would leave the short line off centre.
  EXPECT_NEAR(a.x + a.width / 2, 200, 1);
  EXPECT_NEAR(b.x + b.width / 2, 200, 1);
  EXPECT_GT(b.y, a.y);
}

TEST_F(TextLayoutTest, MarkupColoursRunsAndIsNotMeasured) {
  const auto layout = TextLayout::Build("ab<color=#FF0000>cd</color>", settings, {500, 0});
  ASSERT_EQ(layout.runs().size(), 2u);
  EXPECT_EQ(layout.runs()[0].text, "ab");
  EXPECT_EQ(layout.runs()[0].color, engine::Color::White());
  EXPECT_EQ(layout.runs()[1].text, "cd");
  EXPECT_EQ(layout.runs()[1].color, kRedColor);
  // The second run begins right after the width of "ab", so the tag between them takes up no room.
  EXPECT_NEAR(layout.runs()[1].rect.x, Width("ab"), 1);
  settings.richText = false;
  EXPECT_EQ(TextLayout::Build("<color=#FF0000>cd</color>", settings, {500, 0}).runs()[0].text,
            "<color=#FF0000>cd</color>");
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedExtent) {
  const engine::Vector2 size = TextLayout::PreferredSize("one\nlonger line", settings);
  // The width is that of the widest line, not the sum of both, while the height adds up over the
  // two lines.
  EXPECT_NEAR(size.x, Width("longer line"), 1);
  EXPECT_NEAR(size.y, 2 * font->LineHeight(20), 1);
}

TEST_F(TextLayoutTest, EmptyTextAndMissingFontLayOutNothing) {
  EXPECT_TRUE(TextLayout::Build("", settings, {100, 100}).runs().empty());
  // Starts capturing before the call that is expected to log, as the message would otherwise be
  // missed.
  test::ConsoleLines lines;
  settings.font = nullptr;
  EXPECT_TRUE(TextLayout::Build("text", settings, {100, 100}).runs().empty());
  EXPECT_TRUE(lines.Contains("without a font"));
}

TEST(FontTest, BadBytesGiveNoFont) {
  test::ConsoleLines lines;
  EXPECT_EQ(engine::Font::FromBytes(std::string_view("not a font"), "junk"), nullptr);
  EXPECT_EQ(engine::Font::FromFile("/nonexistent/font.ttf"), nullptr);
  // Both failures return null and name their source in the console, so a bad font can be traced.
  EXPECT_TRUE(lines.Contains("junk"));
  EXPECT_TRUE(lines.Contains("/nonexistent/font.ttf"));
}

TEST(FontTest, SizesAreOpenedOnceAndCoverChineseAndJapanese) {
  auto font = rendertest::TestFont();
  if (!font) GTEST_SKIP() << "font not installed";
  const std::size_t before = font->sizeCount();
  EXPECT_GT(font->LineHeight(30), font->LineHeight(12));
  font->MeasureWidth(30, "again");
  // Sizes 30 and 12 are opened by LineHeight, and measuring at 30 again adds nothing, hence two
  // more. The count is checked before HasGlyph asks for size 20, which isn't one of these.
  EXPECT_EQ(font->sizeCount(), before + 2);
  EXPECT_TRUE(font->HasGlyph(20, U'猫'));
  EXPECT_TRUE(font->HasGlyph(20, U'ね'));
  EXPECT_TRUE(font->HasGlyph(20, U'A'));
}

}  // namespace
