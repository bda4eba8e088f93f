/*
 * These tests draw laid out text onto a 200 by 100 offscreen target and judge the pixels read
 * back, not the draw calls. They look at where lit pixels fall, what colour they have and how far
 * they reach, with tolerances because glyph ink does not fill its layout box. The later tests turn
 * to the texture cache the target owns, checking by pointer, size and rasterise count what is
 * reused, evicted or made again. Cache use is tied to frames, so the order of BeginFrame, Get and
 * EndFrame matters there.
 */
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTextureCache.h"

namespace {

using engine::Color32;
using engine::TextAnchor;
using engine::TextLayout;

class TextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = rendertest::TestFont();
    if (!font) GTEST_SKIP() << "font " << rendertest::kFontPath << " not installed";
    target = engine::RenderTarget::CreateOffscreen(200, 100);
    ASSERT_NE(target, nullptr);
    settings.font = font;
    settings.fontSize = 24;
  }

  // One full draw of the layout with its box at (box.x, box.y).
  std::shared_ptr<engine::Image> DrawText(const TextLayout& layout, engine::Vector2 at = {},
                                          engine::TextPlacement placement = {}) {
    target->BeginFrame();
    // A black background lets the tests treat any lit pixel as text.
    target->Clear(engine::Color::Black());
    // This replaces any position already in the placement, so callers set only scale or tint there
    // and pass the position as the second argument.
    placement.position = at;
    engine::TextRenderer::Draw(*target, layout, placement);
    target->EndFrame();
    return target->ReadPixels();
  }

  std::shared_ptr<engine::Font> font;
  engine::TextSettings settings;
  std::unique_ptr<engine::RenderTarget> target;
};

TEST_F(TextRenderTest, TextDrawsInsideItsBox) {
  // The same place and size as the layout box drawn below, spanning x 20 to 180 and y 10 to 70.
  const engine::RectInt box{20, 10, 160, 60};
  const auto layout = TextLayout::Build("Hello", settings, {160, 60});
  const auto image = DrawText(layout, {20, 10});
  const int inside = rendertest::CountPixels(*image, box, rendertest::IsLit);
  const int everywhere = rendertest::CountPixels(*image, {0, 0, 200, 100}, rendertest::IsLit);
  EXPECT_GT(inside, 50);
  // Equal counts mean that not one lit pixel lies outside the box. The check above keeps this from
  // passing on an empty picture.
  EXPECT_EQ(inside, everywhere);
}

TEST_F(TextRenderTest, AlignmentMovesTheDrawnText) {
  struct Case {
    TextAnchor anchor;
    const char* name;
  };
  std::vector<engine::RectInt> bounds;
  for (const Case& c : std::vector<Case>{{TextAnchor::UpperLeft, "upper left"},
                                         {TextAnchor::MiddleCenter, "middle centre"},
                                         {TextAnchor::LowerRight, "lower right"}}) {
    settings.alignment = c.anchor;
    const auto image = DrawText(TextLayout::Build("Cat", settings, {200, 100}));
    bounds.push_back(rendertest::PixelBounds(*image, rendertest::IsLit));
    ASSERT_FALSE(bounds.back().IsEmpty()) << c.name;
  }
  EXPECT_LT(bounds[0].x, 10);
  EXPECT_LT(bounds[0].y, 15);
  // The target is 200 by 100, so its centre is (100, 50). The vertical tolerance is wider because
  // the letters need not sit in the middle of the line height.
  EXPECT_NEAR(bounds[1].x + bounds[1].width / 2.0, 100, 4);
  EXPECT_NEAR(bounds[1].y + bounds[1].height / 2.0, 50, 8);
  EXPECT_GT(bounds[2].xMax(), 190);
  EXPECT_GT(bounds[2].yMax(), 85);
}

TEST_F(TextRenderTest, ColourMarkupDrawsRedPixels) {
  const auto image = DrawText(TextLayout::Build("WW<color=#FF0000>WW</color>", settings, {200, 100}));
  // The strict limits pick out pixels with nearly full coverage. Blended glyph edges are darker
  // and match neither test.
  auto red = [](Color32 c) { return c.r > 200 && c.g < 40 && c.b < 40; };
  auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const auto redBounds = rendertest::PixelBounds(*image, red);
  const auto whiteBounds = rendertest::PixelBounds(*image, white);
  ASSERT_FALSE(redBounds.IsEmpty());
  ASSERT_FALSE(whiteBounds.IsEmpty());
  EXPECT_GE(redBounds.x, whiteBounds.xMax() - 1) << "the red part follows the white part";
}

TEST_F(TextRenderTest, SettingsColourAndTintColourTheText) {
  settings.color = {0, 1, 0, 1};
  engine::TextPlacement half;
  half.tint = {1, 1, 1, 0.5f};
  const auto image = DrawText(TextLayout::Build("MMM", settings, {200, 100}), {}, half);
  const auto lit = rendertest::PixelBounds(*image, rendertest::IsLit);
  ASSERT_FALSE(lit.IsEmpty());
  // Antialiased edges are dimmer than the tint alone would make them, so only the brightest pixel
  // shows the effect of the tint: 255 * 0.5 is about 128 over black. Red must be 0 everywhere
  // because neither the text colour nor the background has any.
  int maxGreen = 0;
  for (int y = lit.y; y < lit.yMax(); ++y)
    for (int x = lit.x; x < lit.xMax(); ++x) {
      const Color32 c = image->GetPixel(x, y);
      EXPECT_EQ(c.r, 0);
      maxGreen = std::max<int>(maxGreen, c.g);
    }
  EXPECT_NEAR(maxGreen, 128, 3) << "the half-transparent tint halves full coverage";
}

TEST_F(TextRenderTest, ChineseAndJapaneseRender) {
  for (const char* text : {"猫咪合并", "ねこがいる"}) {
    const auto image = DrawText(TextLayout::Build(text, settings, {200, 100}));
    EXPECT_GT(rendertest::CountPixels(*image, {0, 0, 200, 100}, rendertest::IsLit), 100) << text;
  }
}

TEST_F(TextRenderTest, ScaleAboutThePivotGrowsTheText) {
  const auto layout = TextLayout::Build("Cat", settings, {0, 0});
  const auto plain = rendertest::PixelBounds(*DrawText(layout, {10, 10}), rendertest::IsLit);
  engine::TextPlacement doubled;
  doubled.scale = {2, 2};
  const auto big = rendertest::PixelBounds(*DrawText(layout, {10, 10}, doubled), rendertest::IsLit);
  // Only sizes are compared, so the result does not depend on where scaling moves the text. Three
  // pixels of slack cover the softened edges of the enlarged glyphs.
  EXPECT_NEAR(big.width, 2 * plain.width, 3);
  EXPECT_NEAR(big.height, 2 * plain.height, 3);
  EXPECT_EQ(target->texts().rasterizeCount(), 1u) << "scaling reuses the rasterised text";
}

TEST_F(TextRenderTest, CacheRasterisesEachPieceOnceAndDoesNotGrow) {
  auto& cache = target->texts();
  engine::Texture* first = cache.Get(*font, 24, "Gold");
  ASSERT_NE(first, nullptr);
  // The same font, size and text must give the very same texture, while another size is a separate
  // entry. Empty text has nothing to rasterise and gives null.
  EXPECT_EQ(cache.Get(*font, 24, "Gold"), first);
  EXPECT_NE(cache.Get(*font, 25, "Gold"), first);
  EXPECT_EQ(cache.Get(*font, 24, ""), nullptr);

  const auto layout = TextLayout::Build("Level <color=#FF0000>12</color>\n等级", settings, {200, 100});
  DrawText(layout);
  // Taken after the first draw, when every piece of the layout has been cached, so the five
  // repeats must add nothing.
  const std::size_t size = cache.size();
  const auto rasterized = cache.rasterizeCount();
  for (int i = 0; i < 5; ++i) DrawText(layout);
  EXPECT_EQ(cache.size(), size);
  EXPECT_EQ(cache.rasterizeCount(), rasterized);
}

TEST_F(TextRenderTest, CacheLetsGoOfTheLeastRecentlyUsedButNotWhatThisDrawUsed) {
  auto& cache = target->texts();
  cache.SetCapacity(2);
  target->BeginFrame();
  // Three entries exceed the capacity of 2, but textures used in the current draw are not evicted,
  // so the cache may stay above its limit.
  for (const char* t : {"one", "two", "three"}) cache.Get(*font, 24, t);
  target->EndFrame();
  EXPECT_EQ(cache.size(), 3u) << "all three were used in this draw";

  target->BeginFrame();
  // Only "three" and "one" are used in this frame. "two" is now the least recently used entry and
  // goes, which brings the size back to 2.
  engine::Texture* three = cache.Get(*font, 24, "three");
  cache.Get(*font, 24, "one");
  target->EndFrame();
  EXPECT_EQ(cache.size(), 2u);
  const auto before = cache.rasterizeCount();
  target->BeginFrame();
  EXPECT_EQ(cache.Get(*font, 24, "three"), three);
  cache.Get(*font, 24, "one");
  EXPECT_EQ(cache.rasterizeCount(), before) << "the two kept are the two used last";
  // Asked for last, after the count has shown that the other two were still cached.
  cache.Get(*font, 24, "two");
  EXPECT_EQ(cache.rasterizeCount(), before + 1) << "the evicted one is rasterised again";
  target->EndFrame();
}

TEST_F(TextRenderTest, DestroyedFontIsNotServedFromTheCache) {
  auto other = engine::Font::FromFile(rendertest::kFontPath);
  ASSERT_NE(other, nullptr);
  target->texts().Get(*other, 24, "bye");
  // A new font may be given the address of the destroyed one. If the cache went by address alone,
  // the second font could receive the old font's texture, and the count would not rise.
  other.reset();
  auto again = engine::Font::FromFile(rendertest::kFontPath);
  const auto before = target->texts().rasterizeCount();
  target->texts().Get(*again, 24, "bye");
  EXPECT_EQ(target->texts().rasterizeCount(), before + 1);
}

}  // namespace
