/*
 * Draws small canvases into an offscreen target through the real render pass and checks the pixels
 * that come back. Typically a test builds elements under the fixture's canvas, calls Draw and
 * compares the picture with positions worked out by hand. Layout has y up from the lower left
 * while pictures have y down from the top, so an element centred h units above the middle is
 * expected around row 200 - h. The text tests also look at the layout and at the count of
 * rasterised texts, since glyph shapes depend on the font.
 */
#include "engine/ui/CanvasRenderPass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "../render/RenderTestSupport.h"
#include "UITestSupport.h"
#include "engine/render/Color32.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextTextureCache.h"
#include "engine/ui/Material.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::RectInt;
using engine::Vector2;

// Each channel is 0 or 255, so an opaque draw gives exactly these values and the tests can compare
// without a tolerance.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
// Tests that need glyphs skip when this file is absent, so the others still run on a machine
// without it.
const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

using rendertest::PixelBounds;  // the smallest rectangle holding every matching pixel

// Matches a whole pixel exactly, so faded or blended pixels fall outside the measured bounds: the
// half-transparent image of the mask test is not counted as red. Text tests use channel thresholds
// instead, because antialiased glyph edges have in-between values.
std::function<bool(Color32)> Is(Color32 c) {
  return [c](Color32 p) { return p == c; };
}

// The screen and the target are both 200 x 400; a camera clears to black before the interface is drawn.
class CanvasRenderTest : public uitest::UIFixture {
 protected:
  // The base set-up goes first because it sets the screen size; the target has the same size, so
  // one canvas unit is one target pixel at scale 1.
  void SetUp() override {
    UIFixture::SetUp();
    target = engine::RenderTarget::CreateOffscreen(kScreenWidth, kScreenHeight);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may dereference
    // target without checking it.
    ASSERT_NE(target, nullptr);
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->SetBackgroundColor(Color::Black());
    canvas = MakeCanvas();
  }

  // Renders once and reads the result back. No engine frame runs in between, so changes made to
  // elements since the last call have to be picked up by the render itself. Call it again after
  // each change to see its effect.
  std::shared_ptr<engine::Image> Draw() {
    render.Render(*target);
    return target->ReadPixels();
  }

  static std::shared_ptr<const engine::Sprite> SolidSprite(int w, int h, Color32 c) {
    std::vector<Color32> pixels(static_cast<std::size_t>(w * h), c);
    return engine::Sprite::Create("solid", engine::Image::FromPixels(w, h, pixels, "solid"));
  }

  // Declared before pass, which is built on it: members are destroyed in reverse order, so the
  // pass goes first and can still take itself off the render system.
  engine::RenderSystem render;
  engine::UI::CanvasRenderPass pass{render};
  std::unique_ptr<engine::RenderTarget> target;
  engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasRenderTest, ImageColourCoversExactlyItsRectangle) {
  engine::UI::Image* image = MakeImage("Red", canvas->transform(), {50, 30}, {10, -20});
  image->SetColor({1, 0, 0, 1});
  // Lower-left at screen (85, 165), so target pixels x 85..134 and y 205..234.
  const auto picture = Draw();
  EXPECT_EQ(PixelBounds(*picture, Is(kRed)), (RectInt{85, 205, 50, 30}));
  // Column 84 is the first one outside the left edge, and row 220 lies within the image's height.
  EXPECT_EQ(picture->GetPixel(84, 220), kBlack);
}

TEST_F(CanvasRenderTest, LaterGraphicsAndHigherCanvasesDrawOnTop) {
  // The three images share a centre and shrink from 60 to 20 to 10 pixels, so each sampled column
  // has a different topmost one: x 100 lies in all three, 108 only in the first two (the second
  // covers 90..109), 125 only in the first (70..129).
  MakeImage("Under", canvas->transform(), {60, 60})->SetColor({1, 0, 0, 1});
  MakeImage("Over", canvas->transform(), {20, 20})->SetColor({0, 1, 0, 1});
  engine::Canvas* popup = MakeCanvas("Popup", 1);
  MakeImage("Popup", popup->transform(), {10, 10})->SetColor({1, 1, 1, 1});
  const auto picture = Draw();
  EXPECT_EQ(picture->GetPixel(100, 200), kWhite);
  EXPECT_EQ(picture->GetPixel(108, 200), kGreen);
  EXPECT_EQ(picture->GetPixel(125, 200), kRed);
}

TEST_F(CanvasRenderTest, MaskClipsItsChildrenAndGroupAlphaFades) {
  // The view covers x 80..119 and the red strip x 40..159, so 40 columns are cut off on each side
  // while all 10 rows of the strip remain.
  engine::RectTransform* view = MakeRect("View", canvas->transform(), {40, 40});
  view->gameObject()->AddComponent<engine::UI::RectMask2D>();
  MakeImage("Wide", view->transform(), {120, 10})->SetColor({1, 0, 0, 1});
  engine::UI::Image* faded = MakeImage("Faded", canvas->transform(), {10, 10}, {0, 100});
  faded->SetColor({1, 0, 0, 1});
  // Half of 255 over black is 127.5, so red must come out near 128. The image is a child of the
  // canvas and not of the view, so the mask does not touch it at row 100.
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  const auto picture = Draw();
  EXPECT_EQ(PixelBounds(*picture, Is(kRed)), (RectInt{80, 195, 40, 10}));
  EXPECT_EQ(picture->GetPixel(79, 200), kBlack);
  const Color32 half = picture->GetPixel(100, 100);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);
}

TEST_F(CanvasRenderTest, CanvasScaleFactorScalesTheWholeCanvas) {
  canvas->SetScaleFactor(2);
  MakeImage("Red", canvas->transform(), {20, 10}, {10, 0})->SetColor({1, 0, 0, 1});
  // The centre moves 20 pixels right; the image is 40 x 20 pixels.
  const auto picture = Draw();
  // The centre is at column 100 + 20 = 120 and half the width is 20, so the left edge is 100; the
  // top is 200 - 10 = 190.
  EXPECT_EQ(PixelBounds(*picture, Is(kRed)), (RectInt{100, 190, 40, 20}));
}

TEST_F(CanvasRenderTest, FilledImagesShowOnlyTheirFilledPart) {
  // The whole bar would cover x 50..149; a fill of 0.3 leaves 30 columns, 50..79, counted from the
  // left because no origin is set.
  engine::UI::Image* bar = MakeImage("Bar", canvas->transform(), {100, 10}, {0, 100});
  bar->SetColor({1, 0, 0, 1});
  bar->SetType(engine::UI::Image::Type::Filled);
  bar->SetFillMethod(engine::UI::Image::FillMethod::Horizontal);
  bar->SetFillAmount(0.3f);

  // A ring timer: a quarter, starting at the top and going clockwise, covers the upper-right quarter.
  engine::UI::Image* timer = MakeImage("Timer", canvas->transform(), {40, 40}, {0, -100});
  // No colour is set on the timer, so the sprite's own green is what shows.
  timer->SetSprite(SolidSprite(40, 40, kGreen));
  timer->SetType(engine::UI::Image::Type::Filled);
  timer->SetFillOrigin(static_cast<int>(engine::UI::Image::Origin360::Top));
  timer->SetFillAmount(0.25f);

  const auto picture = Draw();
  EXPECT_EQ(PixelBounds(*picture, Is(kRed)), (RectInt{50, 95, 30, 10}));
  // The timer covers x 80..119 and y 280..319; its upper-right quarter starts at the centre column
  // 100 and the top row 280.
  EXPECT_EQ(PixelBounds(*picture, Is(kGreen)), (RectInt{100, 280, 20, 20}));
}

TEST_F(CanvasRenderTest, SlicedImageKeepsItsBorders) {
  // 12 x 12: a 4-pixel red frame around green.
  std::vector<Color32> pixels;
  // Indices 0..3 and 8..11 on either axis are frame, which leaves a 4 x 4 green middle. The
  // borders {4, 4, 4, 4} given to the sprite below mark exactly that frame.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) pixels.push_back(x < 4 || x >= 8 || y < 4 || y >= 8 ? kRed : kGreen);
  auto sprite = engine::Sprite::Create("frame", engine::Image::FromPixels(12, 12, pixels, "frame"),
                                       {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
  engine::UI::Image* panel = MakeImage("Panel", canvas->transform(), {80, 40});
  panel->SetSprite(sprite);
  panel->SetType(engine::UI::Image::Type::Sliced);
  // Covers x 60..139, y 180..219; the frame stays 4 pixels wide.
  const auto picture = Draw();
  // The pairs straddle the inner edge of the frame on the left, right and top. Plain stretching
  // would make the left border 80 * 4 / 12, about 27 pixels wide, and column 64 would be red.
  EXPECT_EQ(picture->GetPixel(63, 200), kRed);
  EXPECT_EQ(picture->GetPixel(64, 200), kGreen);
  EXPECT_EQ(picture->GetPixel(135, 200), kGreen);
  EXPECT_EQ(picture->GetPixel(136, 200), kRed);
  EXPECT_EQ(picture->GetPixel(100, 183), kRed);
  EXPECT_EQ(picture->GetPixel(100, 184), kGreen);
}

TEST_F(CanvasRenderTest, NativeSizeAndKeptAspectFollowTheSprite) {
  // The expected size is the pixel size times 100 / pixelsPerUnit: 40 x 20 pixels give 20 x 10
  // units at 200 and 80 x 40 at 50.
  struct Case {
    float pixelsPerUnit;
    Vector2 expected;
  };
  for (const Case& c : std::vector<Case>{{100, {40, 20}}, {200, {20, 10}}, {50, {80, 40}}}) {
    std::vector<Color32> pixels(40 * 20, kGreen);
    auto sprite = engine::Sprite::Create("wide", engine::Image::FromPixels(40, 20, pixels, "wide"),
                                         {0, 0, 40, 20}, {0.5f, 0.5f}, c.pixelsPerUnit);
    engine::UI::Image* icon = MakeImage("Icon", canvas->transform(), {5, 5});
    icon->SetSprite(sprite);
    icon->SetNativeSize();
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), c.expected) << c.pixelsPerUnit;
    // Keeps the icon out of the picture drawn after the loop, which is about the kept image alone.
    icon->gameObject()->SetActive(false);
  }
  // A 2:1 sprite in a square keeps its shape, centred.
  engine::UI::Image* kept = MakeImage("Kept", canvas->transform(), {60, 60});
  kept->SetSprite(SolidSprite(40, 20, kRed));
  // The width of 60 limits the fit: at 2:1 the height becomes 30, and centring in rows 170..229
  // leaves 15 empty rows above and below, so red starts at row 185.
  kept->SetPreserveAspect(true);
  const auto picture = Draw();
  EXPECT_EQ(PixelBounds(*picture, Is(kRed)), (RectInt{70, 185, 60, 30}));
}

TEST_F(CanvasRenderTest, RawImageShowsThePartItsTextureCoordinatesChoose) {
  // Left half red, right half green; show only the right half.
  std::vector<Color32> pixels;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) pixels.push_back(x < 10 ? kRed : kGreen);
  engine::RectTransform* rt = MakeRect("Raw", canvas->transform(), {40, 40});
  auto* raw = rt->gameObject()->AddComponent<engine::UI::RawImage>();
  raw->SetTexture(engine::Image::FromPixels(20, 10, pixels, "split"));
  // Given as fractions of the texture: start at half the width and take the other half, over the
  // full height. The 10 x 10 pixels chosen are stretched over the 40 x 40 rectangle.
  raw->SetUvRect({0.5f, 0, 0.5f, 1});
  const auto picture = Draw();
  EXPECT_EQ(PixelBounds(*picture, Is(kGreen)), (RectInt{80, 180, 40, 40}));
  // Even the left edge must stay free of red, so sampling there may not reach over into the half
  // that was not chosen.
  EXPECT_TRUE(PixelBounds(*picture, Is(kRed)).IsEmpty());
  // The native size counts the chosen part and not the whole texture: 20 * 0.5 by 10 * 1 gives 10
  // x 10.
  raw->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta(), (Vector2{10, 10}));
}

TEST_F(CanvasRenderTest, SingleColourMaterialDrawsASilhouette) {
  MakeImage("White", canvas->transform(), {100, 100})->SetColor({1, 1, 1, 1});
  engine::UI::Image* locked = MakeImage("Locked", canvas->transform(), {20, 20});
  locked->SetSprite(SolidSprite(4, 4, kRed));
  // The material's colour takes the place of the sprite's red. The white panel behind is needed to
  // tell a black silhouette from the black background.
  locked->SetMaterial(engine::UI::Material::CreateSingleColor("SingleColorBlack", Color::Black()));
  // Covers x 90..109, y 190..209 in black over the white panel.
  const auto picture = Draw();
  EXPECT_EQ(picture->GetPixel(90, 190), kBlack);
  EXPECT_EQ(picture->GetPixel(109, 209), kBlack);
  EXPECT_EQ(picture->GetPixel(89, 200), kWhite);
  EXPECT_EQ(picture->GetPixel(110, 200), kWhite);
  EXPECT_EQ(picture->GetPixel(100, 189), kWhite);
}

TEST_F(CanvasRenderTest, TextDrawsInsideItsRectangleAndIsRasterisedOnce) {
  if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no test font";
  auto font = engine::Font::FromFile(kFontPath);
  ASSERT_NE(font, nullptr);
  engine::RectTransform* box = MakeRect("Label", canvas->transform(), {160, 40}, {0, 50});
  auto* text = box->gameObject()->AddComponent<engine::UI::Text>();
  text->SetFont(font);
  text->SetFontSize(20);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetText("Merge <color=#00FF00>cats</color>");
  // The box covers x 20..179 and y 130..169.
  auto picture = Draw();
  const RectInt lit = PixelBounds(*picture, [](Color32 c) { return c.r > 100 || c.g > 100; });
  ASSERT_FALSE(lit.IsEmpty());
  EXPECT_GE(lit.x, 20);
  // xMax and yMax are one past the last pixel, so 180 and 170 still mean inside the box.
  EXPECT_LE(lit.xMax(), 180);
  EXPECT_GE(lit.y, 130);
  EXPECT_LE(lit.yMax(), 170);
  EXPECT_NEAR(lit.x + lit.width / 2, 100, 4);
  // The marked-up word is green, the rest white.
  EXPECT_FALSE(PixelBounds(*picture, [](Color32 c) { return c.g > 200 && c.r < 60; }).IsEmpty());

  // The count belongs to the target, which keeps the text pictures between draws. It must not grow
  // below, or a label that fades or scales would be rasterised again in each frame of its
  // animation.
  const auto rasterised = target->texts().rasterizeCount();
  text->SetColor({1, 1, 1, 0.5f});  // a fade reuses the pictures
  picture = Draw();
  EXPECT_EQ(target->texts().rasterizeCount(), rasterised);
  box->transform()->SetLocalScale({0.5f, 0.5f, 1});  // so does a popup growing in
  picture = Draw();
  EXPECT_EQ(target->texts().rasterizeCount(), rasterised);
}

TEST_F(CanvasRenderTest, BestFitPicksTheLargestSizeThatFits) {
  if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no test font";
  // The default font is shared by all Text components, so it is cleared again at the end: the
  // no-font test expects none.
  engine::UI::Text::SetDefaultFont(engine::Font::FromFile(kFontPath));
  engine::RectTransform* box = MakeRect("Label", canvas->transform(), {120, 30});
  auto* text = box->gameObject()->AddComponent<engine::UI::Text>();
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(6);
  text->SetResizeTextMaxSize(60);
  text->SetText("a rather long label for a small box");
  Draw();
  const int fitted = text->cachedFontSize();
  // Strictly between the limits, so the size was found by fitting and not just taken from either
  // end.
  EXPECT_GT(fitted, 6);
  EXPECT_LT(fitted, 60);
  ASSERT_NE(text->lastLayout(), nullptr);
  EXPECT_LE(text->lastLayout()->bounds().yMax(), 30.5f);
  // One size up no longer fits: its lines are more than the box holds.
  text->SetResizeTextMinSize(fitted + 1);
  text->SetResizeTextMaxSize(fitted + 1);
  // Equal limits force the size one step up, and overflow keeps the lines beyond the box in the
  // layout, so the bounds can show that they pass its bottom.
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  Draw();
  EXPECT_GT(text->lastLayout()->bounds().yMax(), 30.5f);
  engine::UI::Text::SetDefaultFont(nullptr);
}

TEST_F(CanvasRenderTest, BestFitShrinksALongWordRatherThanBreakIt) {
  if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no test font";
  engine::UI::Text::SetDefaultFont(engine::Font::FromFile(kFontPath));
  // Room for two lines at the largest size: the word would be split over them there.
  engine::RectTransform* box = MakeRect("Label", canvas->transform(), {120, 80});
  auto* text = box->gameObject()->AddComponent<engine::UI::Text>();
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(6);
  text->SetResizeTextMaxSize(40);
  // The same component is reused, so the second word has to be fitted afresh and not drawn at the
  // size found for the first.
  for (const char* word : {"Power-ups", "プライバシーポリシー"}) {
    SCOPED_TRACE(word);
    text->SetText(word);
    Draw();
    ASSERT_NE(text->lastLayout(), nullptr);
    // Fitting the height is not enough, as a broken word may still stay inside 80 units; the size
    // has to drop until the whole word fits the width of 120.
    EXPECT_EQ(text->lastLayout()->lineCount(), 1);
    EXPECT_FALSE(text->lastLayout()->splitsWord());
    EXPECT_TRUE(text->FitsAtDrawnSize());
    EXPECT_LT(text->cachedFontSize(), 40);
  }
  // Without best fit the word is broken at the laid-out size, and that does not count as fitting.
  text->SetResizeTextForBestFit(false);
  text->SetFontSize(40);
  Draw();
  EXPECT_TRUE(text->lastLayout()->splitsWord());
  EXPECT_FALSE(text->FitsAtDrawnSize());
  engine::UI::Text::SetDefaultFont(nullptr);
}

TEST_F(CanvasRenderTest, AnOutlineDrawsARimOfItsColourAroundTheGlyphsAndUnderThem) {
  if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no test font";
  engine::UI::Text::SetDefaultFont(engine::Font::FromFile(kFontPath));
  engine::RectTransform* box = MakeRect("Label", canvas->transform(), {180, 60});
  auto* text = box->gameObject()->AddComponent<engine::UI::Text>();
  text->SetFontSize(30);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetText("<color=#00FF00>OK</color>");
  // Reference picture without the outline: the green markup leaves no strong red, so red found
  // later comes from the outline.
  const auto plain = Draw();
  const RectInt glyphs = PixelBounds(*plain, [](Color32 c) { return c.g > 100; });
  ASSERT_FALSE(glyphs.IsEmpty());
  EXPECT_TRUE(PixelBounds(*plain, [](Color32 c) { return c.r > 100; }).IsEmpty());

  auto* outline = box->gameObject()->AddComponent<engine::UI::Outline>();
  outline->SetEffectColor({1, 0, 0, 1});
  outline->SetEffectDistance({3, -3});
  const auto outlined = Draw();
  // The rim is red whatever the markup says, reaches about the distance beyond the glyphs, and the glyphs
  // stay on top in their own colour.
  const RectInt rim = PixelBounds(*outlined, [](Color32 c) { return c.r > 100 && c.g < 60; });
  ASSERT_FALSE(rim.IsEmpty());
  // A distance of 3 widens the text on both sides: the left edge moves 3 pixels out and so does
  // the right, each within one pixel.
  EXPECT_NEAR(rim.x, glyphs.x - 3, 1);
  EXPECT_NEAR(rim.xMax(), glyphs.xMax() + 3, 1);
  EXPECT_NEAR(rim.y, glyphs.y - 3, 1);
  // The solid green area must be the same as before, so the rim neither covers the glyphs nor
  // moves them.
  EXPECT_EQ(PixelBounds(*outlined, [](Color32 c) { return c.g > 200 && c.r < 60; }),
            PixelBounds(*plain, [](Color32 c) { return c.g > 200 && c.r < 60; }));

  outline->SetEnabled(false);
  EXPECT_TRUE(PixelBounds(*Draw(), [](Color32 c) { return c.r > 100; }).IsEmpty());
  engine::UI::Text::SetDefaultFont(nullptr);
}

TEST_F(CanvasRenderTest, TextWithoutAnyFontIsLoggedOnceAndDrawsNothing) {
  test::ConsoleLines lines;
  auto* text = MakeRect("Label", canvas->transform())->gameObject()->AddComponent<engine::UI::Text>();
  text->SetText("hello");
  // Two draws meet the missing font twice, yet the warning may appear only once.
  Draw();
  Draw();
  int warnings = 0;
  for (const auto& line : lines.lines())
    if (line.text.find("has no font") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(CanvasRenderTest, AScreenshotOfAnotherSizeIsLaidOutForItsSizeAndTheWindowLayoutComesBack) {
  engine::UI::Image* corner = MakeImage("Corner", canvas->transform(), {20, 20});
  corner->SetColor({1, 0, 0, 1});
  engine::RectTransform* rt = corner->rectTransform();
  // Anchors and pivot at (1, 1) pin the image to the upper-right corner of whatever size the
  // canvas is laid out in, so its place tells which size was used.
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({1, 1});
  rt->SetAnchoredPosition({0, 0});
  auto big = engine::RenderTarget::CreateOffscreen(400, 800);
  ASSERT_NE(big, nullptr);
  render.Render(*big);
  const auto shot = big->ReadPixels();
  // The upper-right corner of the larger picture.
  EXPECT_EQ(PixelBounds(*shot, Is(kRed)), (RectInt{380, 0, 20, 20}));
  // No other draw happens in between, so the layout for the 200 x 400 window has to be back
  // already; the position is that of the pivot, which sits at the screen's corner.
  EXPECT_EQ(corner->transform()->position(), (engine::Vector3{200, 400, 0}));
}

TEST_F(CanvasRenderTest, ThePassLeavesTheRenderSystemWithIt) {
  const std::size_t with = render.overlayPassCount();
  {
    // The fixture's own pass is already in the count, so this one makes it one more. Leaving the
    // block destroys it, and it must take itself off, or the render system would be left with a
    // dead pass to call.
    engine::UI::CanvasRenderPass second{render};
    EXPECT_EQ(render.overlayPassCount(), with + 1);
  }
  EXPECT_EQ(render.overlayPassCount(), with);
}

}  // namespace
