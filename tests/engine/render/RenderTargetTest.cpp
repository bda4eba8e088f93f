/*
 * Draws rectangles and textures into a small offscreen target and reads the pixels back to check
 * them. The path is the same in most tests: make a texture for the target, queue draws, then call
 * ReadPixels, which gives a picture of everything drawn so far. A texture belongs to the target it
 * was made for, and each target has a texture cache of its own, which follows changes to an image
 * and its end. Tests of refused input capture the console first and check both the result and the
 * logged lines. The last test covers the pixel rules of Image without any target.
 */
#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Color32;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

// The prefix keeps these files apart from others in the shared temporary folder; each test removes
// what it wrote.
std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("catmerge_render_" + name);
}

class RenderTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target = engine::RenderTarget::CreateOffscreen(40, 30);
    ASSERT_NE(target, nullptr);
    // Blending tests count on an opaque black ground: a half-covered colour then reads back as
    // about half its value.
    target->Clear(engine::Color::Black());
  }
  std::unique_ptr<engine::RenderTarget> target;
};

TEST_F(RenderTargetTest, OffscreenTargetHasItsSize) {
  EXPECT_EQ(target->width(), 40);
  EXPECT_EQ(target->height(), 30);
  EXPECT_TRUE(target->IsOffscreen());
  const auto image = target->ReadPixels();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 40);
  EXPECT_EQ(image->height(), 30);
  EXPECT_EQ(image->GetPixel(39, 29), kBlack);
}

// A screenshot takes the target's own picture: the same pixels as a copy, half-covered ones included.
TEST_F(RenderTargetTest, TakingThePixelsGivesWhatACopyGivesAndEndsTheTarget) {
  // The two fills overlap in columns 14..17 and the sprite is half covered, so the comparison
  // includes blended pixels and not just plain ones.
  target->FillRect({10, 5, 8, 4}, engine::Color{1, 0, 0, 1});
  target->FillRect({14, 5, 8, 4}, engine::Color{0, 0, 1, 0.5f});
  const std::vector<Color32> sprite(16, Color32{0, 255, 0, 128});
  auto picture = engine::Image::FromPixels(4, 4, sprite, "half green");
  const engine::Texture* texture = target->textures().Get(*picture);
  ASSERT_NE(texture, nullptr);
  target->DrawTexture(*texture, {.destination = {30, 20, 4, 4}});
  // The copy has to come first: TakePixels consumes the target, and the fixture's pointer is empty
  // after the move.
  const auto copy = target->ReadPixels();
  const auto taken = engine::RenderTarget::TakePixels(std::move(target));
  ASSERT_NE(taken, nullptr);
  ASSERT_EQ(taken->width(), copy->width());
  ASSERT_EQ(taken->height(), copy->height());
  for (int y = 0; y < copy->height(); ++y)
    for (int x = 0; x < copy->width(); ++x)
      ASSERT_EQ(taken->GetPixel(x, y), copy->GetPixel(x, y)) << x << "," << y;
  EXPECT_EQ(engine::RenderTarget::TakePixels(nullptr), nullptr);
}

TEST_F(RenderTargetTest, UnusableSizeGivesNoTarget) {
  test::ConsoleLines lines;
  EXPECT_EQ(engine::RenderTarget::CreateOffscreen(0, 10), nullptr);
  EXPECT_EQ(engine::RenderTarget::CreateOffscreen(10, -1), nullptr);
  // One line for each refused size.
  EXPECT_EQ(lines.lines().size(), 2u);
}

TEST_F(RenderTargetTest, FillRectCoversWholePixelsAndBlends) {
  target->FillRect({10, 5, 8, 4}, engine::Color{1, 0, 0, 1});
  target->FillRect({14, 5, 8, 4}, engine::Color{0, 0, 1, 0.5f});
  const auto image = target->ReadPixels();
  // Red fills columns 10..17 and blue covers 14..21, so pure red is left in columns 10..13 of 4
  // rows, 16 pixels in all.
  EXPECT_EQ(rendertest::CountPixels(*image, {0, 0, 40, 30}, [](Color32 c) { return c == kRed; }), 4 * 4);
  const Color32 mixed = image->GetPixel(15, 6);
  // Half of red's 255 stays and half of blue's 255 is added, 127 and 128; the tolerance allows for
  // rounding in the blend.
  EXPECT_NEAR(mixed.r, 127, 2);
  EXPECT_NEAR(mixed.b, 128, 2);
  EXPECT_EQ(image->GetPixel(9, 5), kBlack);
  // The blue fill ends before column 14 + 8 = 22, so this is the first pixel beyond it.
  EXPECT_EQ(image->GetPixel(22, 5), kBlack);
}

TEST_F(RenderTargetTest, ClipRectLimitsDrawingAndNests) {
  target->PushClipRect({5, 5, 20, 10});
  target->PushClipRect({15, 0, 20, 30});
  // A pushed clip is intersected with the one in force: columns 5..24 and 15..34 share 15..24, and
  // rows 5..14 lie within 0..29, which gives 10 x 10.
  EXPECT_EQ(target->clipRect(), (engine::RectInt{15, 5, 10, 10}));
  target->FillRect({0, 0, 40, 30}, engine::Color{1, 0, 0, 1});
  target->PopClipRect();
  // The inner clip has been popped, so only a restored outer clip can stop this fill, whose rows
  // 20..29 lie below the clip's last row 14.
  target->FillRect({0, 20, 40, 10}, engine::Color{0, 1, 0, 1});  // wholly outside the outer clip
  target->PopClipRect();
  EXPECT_EQ(target->clipRect(), (engine::RectInt{0, 0, 40, 30}));
  target->FillRect({0, 28, 40, 2}, engine::Color{0, 0, 1, 1});
  const auto image = target->ReadPixels();
  EXPECT_EQ(rendertest::PixelBounds(*image, [](Color32 c) { return c == kRed; }),
            (engine::RectInt{15, 5, 10, 10}));
  EXPECT_EQ(rendertest::CountPixels(*image, {0, 0, 40, 30}, [](Color32 c) { return c == kGreen; }), 0);
  // With both clips popped the last fill is complete: 40 x 2 = 80 pixels.
  EXPECT_EQ(rendertest::CountPixels(*image, {0, 0, 40, 30}, [](Color32 c) { return c == kBlue; }), 80);
}

// The two clips share no pixel. An empty intersection has to block all drawing and must not be
// taken for having no clip, which would let the fill cover the whole target.
TEST_F(RenderTargetTest, DisjointClipDrawsNothing) {
  target->PushClipRect({0, 0, 5, 5});
  target->PushClipRect({10, 10, 5, 5});
  target->FillRect({0, 0, 40, 30}, engine::Color{1, 0, 0, 1});
  target->PopClipRect();
  target->PopClipRect();
  EXPECT_EQ(
      rendertest::CountPixels(*target->ReadPixels(), {0, 0, 40, 30}, [](Color32 c) { return c == kRed; }), 0);
}

TEST_F(RenderTargetTest, UnbalancedPopIsReported) {
  test::ConsoleLines lines;
  target->PopClipRect();
  EXPECT_TRUE(lines.Contains("PopClipRect"));
}

TEST_F(RenderTargetTest, DrawTextureRegionFlipAndTint) {
  // The left two columns are red and the right two green, so the colour at a pixel tells which
  // part of the texture was drawn there.
  auto texture = engine::Texture::FromImage(*target, *rendertest::SplitImage(4, 2, kRed, kGreen));
  ASSERT_NE(texture, nullptr);
  // The right half of the texture only, stretched to 6 x 6.
  target->DrawTexture(*texture, {.source = {2, 0, 2, 2}, .destination = {0, 0, 6, 6}});
  // The whole texture mirrored: green on the left.
  target->DrawTexture(*texture, {.destination = {10, 0, 8, 4}, .flipX = true});
  // Tinted blue: red and green both vanish to black.
  target->DrawTexture(*texture,
                      {{}, {20, 0, 8, 4}, 0, std::nullopt, false, false, engine::Color{0, 0, 1, 1}});
  const auto image = target->ReadPixels();
  EXPECT_EQ(image->GetPixel(0, 0), kGreen);
  EXPECT_EQ(image->GetPixel(5, 5), kGreen);
  // Mirrored over columns 10..17, green takes 10..13 and red 14..17.
  EXPECT_EQ(image->GetPixel(11, 1), kGreen);
  EXPECT_EQ(image->GetPixel(16, 1), kRed);
  // The tint multiplies each channel: red (1, 0, 0) times (0, 0, 1) is (0, 0, 0), and the same
  // holds for green.
  EXPECT_EQ(image->GetPixel(21, 1), kBlack);
  EXPECT_EQ(image->GetPixel(26, 1), kBlack);
}

TEST_F(RenderTargetTest, TextureOfAnotherTargetIsRefused) {
  auto other = engine::RenderTarget::CreateOffscreen(8, 8);
  auto texture = engine::Texture::FromImage(*other, *rendertest::SolidImage(2, 2, kRed));
  test::ConsoleLines lines;
  target->DrawTexture(*texture, {.destination = {0, 0, 10, 10}});
  // The second, identical draw is there to show that the refusal is logged once and not once per
  // draw.
  target->DrawTexture(*texture, {.destination = {0, 0, 10, 10}});
  EXPECT_EQ(target->ReadPixels()->GetPixel(1, 1), kBlack);
  EXPECT_EQ(lines.lines().size(), 1u) << "reported once";
}

TEST_F(RenderTargetTest, TextureOutlivingItsTargetIsHarmless) {
  auto other = engine::RenderTarget::CreateOffscreen(8, 8);
  auto texture = engine::Texture::FromImage(*other, *rendertest::SolidImage(2, 2, kRed));
  other.reset();
  // Asking for the owner must work even after that owner has been destroyed.
  EXPECT_FALSE(texture->BelongsTo(*target));
  texture.reset();  // must not touch the destroyed renderer
}

TEST_F(RenderTargetTest, TextureDestroyedBeforeTheBatchRunsStillDraws) {
  auto texture = engine::Texture::FromImage(*target, *rendertest::SolidImage(2, 2, kRed));
  target->DrawTexture(*texture, {.destination = {0, 0, 4, 4}});
  // The draw is only queued at this point and ReadPixels comes later, so the queued work must not
  // depend on the texture object still being alive.
  texture.reset();
  EXPECT_EQ(target->ReadPixels()->GetPixel(2, 2), kRed);
}

TEST_F(RenderTargetTest, TurnedTextureCoversTheTurnedArea) {
  // A 20 x 4 bar turned a quarter about its centre (20, 15) becomes 4 x 20.
  auto texture = engine::Texture::FromImage(*target, *rendertest::SolidImage(2, 2, kRed));
  // The quarter turn swaps the sides about the centre: 20 - 2 = 18 and 15 - 10 = 5 give the new
  // corner of the 4 x 20 area.
  target->DrawTexture(*texture, {.destination = {10, 13, 20, 4}, .angle = 90});
  EXPECT_EQ(rendertest::PixelBounds(*target->ReadPixels(), [](Color32 c) { return c == kRed; }),
            (engine::RectInt{18, 5, 4, 20}));
}

TEST_F(RenderTargetTest, TurnedAtAnyAngleKeepsItsAreaAndCentre) {
  auto texture = engine::Texture::FromImage(*target, *rendertest::SolidImage(2, 2, kRed));
  for (const float angle : {30.0f, -45.0f, 135.0f}) {
    target->Clear(engine::Color::Black());
    target->DrawTexture(*texture, {.destination = {10, 10, 20, 10}, .angle = angle});
    const auto image = target->ReadPixels();
    const auto isRed = [](Color32 c) { return c == kRed; };
    // Turning keeps the area of 20 x 10 = 200 pixels; the margin of 20 allows for slanted edges
    // that cover pixels only partly.
    EXPECT_NEAR(rendertest::CountPixels(*image, {0, 0, 40, 30}, isRed), 200, 20) << angle;
    const auto bounds = rendertest::PixelBounds(*image, isRed);
    // The bounding box of a turned rectangle keeps the rectangle's centre, here 10 + 20 / 2 = 20
    // across and 10 + 10 / 2 = 15 down.
    EXPECT_NEAR(bounds.x + bounds.width / 2.0, 20, 1) << angle;
    EXPECT_NEAR(bounds.y + bounds.height / 2.0, 15, 1) << angle;
  }
}

TEST_F(RenderTargetTest, TexturesFromEncodedBytesAndPixels) {
  const auto png = TempPath("encoded.png");
  ASSERT_TRUE(rendertest::SolidImage(3, 2, kBlue)->SavePng(png));
  std::ifstream in(png, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fromBytes =
      engine::Texture::FromEncoded(*target, std::as_bytes(std::span(bytes.data(), bytes.size())), "blue");
  ASSERT_NE(fromBytes, nullptr);
  EXPECT_EQ(fromBytes->width(), 3);
  EXPECT_EQ(fromBytes->height(), 2);
  const std::vector<Color32> pixels(4, kRed);
  auto fromPixels = engine::Texture::FromPixels(*target, 2, 2, pixels);
  ASSERT_NE(fromPixels, nullptr);
  test::ConsoleLines lines;
  // A 3 x 3 texture needs 9 pixels and only 4 are given, so the count is refused.
  EXPECT_EQ(engine::Texture::FromPixels(*target, 3, 3, pixels), nullptr);
  const std::string junk = "not a picture";
  EXPECT_EQ(engine::Texture::FromEncoded(*target, std::as_bytes(std::span(junk.data(), junk.size())), "junk"),
            nullptr);
  EXPECT_TRUE(lines.Contains("junk"));
  std::filesystem::remove(png);
}

// Premultiplying changes no pixel of a picture that is only opaque and clear black: the offscreen texture
// draws from the image's own pixels, which outlive the image while the texture needs them. Any other
// picture gets its premultiplied copy. Both draw what they show.
TEST_F(RenderTargetTest, APictureAlreadyInPremultipliedFormIsSharedNotCopied) {
  // A picture can be shared only if multiplying colour by alpha leaves every pixel as it was.
  // Clear blue (0, 0, 255, 0) would become all zeros and half-covered blue would become about (0,
  // 0, 128, 128), so these two need a copy.
  struct Case {
    const char* name;
    Color32 corner;  // two corners of a red picture
    bool shared;
    int drawnBlue;  // the corner's blue drawn over black
  };
  const std::vector<Case> cases = {
      {"opaque", kBlue, true, 255},
      {"opaque with clear black", Color32{0, 0, 0, 0}, true, 0},
      {"clear but coloured", Color32{0, 0, 255, 0}, false, 0},
      {"half covered", Color32{0, 0, 255, 128}, false, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Color32> pixels(16, kRed);
    // Indexes 0 and 15 are the corners (0, 0) and (3, 3) of the 4 x 4 picture, its first and last
    // pixel, so a check that stops early misses neither end unnoticed.
    pixels[0] = pixels[15] = c.corner;
    auto image = engine::Image::FromPixels(4, 4, pixels, c.name);
    auto texture = engine::Texture::FromImage(*target, *image);
    ASSERT_NE(texture, nullptr);
    // Equal native pointers mean that the texture draws from the image's own surface.
    EXPECT_EQ(texture->NativeHandle() == image->NativeSurface(), c.shared);
    image.reset();  // the texture keeps what it draws from
    target->Clear(engine::Color::Black());
    target->DrawTexture(*texture, {.destination = {0, 0, 4, 4}});
    const auto drawn = target->ReadPixels();
    EXPECT_EQ(drawn->GetPixel(1, 1), kRed);
    // No corner colour contains red, so any red here would have come from a neighbouring pixel.
    EXPECT_EQ(drawn->GetPixel(0, 0).r, 0);
    EXPECT_NEAR(drawn->GetPixel(0, 0).b, c.drawnBlue, 1);
  }
}

TEST_F(RenderTargetTest, PngIsWrittenAndLoadsBackTheSame) {
  target->FillRect({0, 0, 20, 30}, engine::Color{1, 0, 0, 1});
  // The fills leave black above and below the blue band, so the file holds three colours in places
  // that a shifted or flipped picture would not match.
  target->FillRect({20, 10, 20, 10}, engine::Color{0, 0, 1, 1});
  const auto path = TempPath("saved.png");
  ASSERT_TRUE(target->SavePng(path));
  const auto loaded = engine::Image::FromFile(path);
  const auto drawn = target->ReadPixels();
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->width(), 40);
  ASSERT_EQ(loaded->height(), 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(loaded->GetPixel(x, y), drawn->GetPixel(x, y)) << x << "," << y;
  std::filesystem::remove(path);
}

TEST_F(RenderTargetTest, PngToAMissingFolderFails) {
  test::ConsoleLines lines;
  EXPECT_FALSE(target->SavePng("/nonexistent-folder/x/shot.png"));
  EXPECT_TRUE(lines.Contains("/nonexistent-folder/x/shot.png"));
}

TEST_F(RenderTargetTest, CacheUploadsEachImageOncePerTarget) {
  auto image = rendertest::SolidImage(2, 2, kRed);
  engine::Texture* first = target->textures().Get(*image);
  ASSERT_NE(first, nullptr);
  // The same pointer together with an unchanged upload count shows that the second request was
  // answered from the cache.
  EXPECT_EQ(target->textures().Get(*image), first);
  EXPECT_EQ(target->textures().uploadCount(), 1u);
  // The variant is part of the cache key, so the silhouette is a second texture and a second
  // upload.
  EXPECT_NE(target->textures().Get(*image, engine::TextureVariant::Silhouette), first);

  auto other = engine::RenderTarget::CreateOffscreen(8, 8);
  engine::Texture* there = other->textures().Get(*image);
  EXPECT_TRUE(there->BelongsTo(*other));
  EXPECT_FALSE(there->BelongsTo(*target));

  // New pixels are uploaded again on the next use.
  const std::vector<Color32> blue(4, kBlue);
  image->SetPixels(blue);
  target->textures().Get(*image);
  // The plain texture, the silhouette and the plain texture again after SetPixels make 3. The
  // silhouette is not asked for again, so it adds nothing, and the other target counts its own
  // uploads.
  EXPECT_EQ(target->textures().uploadCount(), 3u);

  // An image that is gone leaves the cache at the next frame.
  image.reset();
  target->BeginFrame();
  // Both variants are gone, which also shows that the cache does not keep the image alive.
  EXPECT_EQ(target->textures().size(), 0u);
  target->EndFrame();
}

TEST_F(RenderTargetTest, SilhouetteKeepsAlphaAndTakesTheTint) {
  // Row by row: red at (0, 0), clear green at (1, 0), blue at (0, 1) and opaque green at (1, 1).
  std::vector<Color32> pixels = {kRed, Color32{0, 255, 0, 0}, kBlue, kGreen};
  auto image = engine::Image::FromPixels(2, 2, pixels, "shape");
  engine::Texture* silhouette = target->textures().Get(*image, engine::TextureVariant::Silhouette);
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  target->DrawTexture(*silhouette, {.destination = {0, 0, 2, 2}, .tint = grey});
  const auto drawn = target->ReadPixels();
  // The three opaque pixels must all show the tint, 0.5 * 255 = about 128 in each channel. Had the
  // picture's own colours been kept, red would have come out as (128, 0, 0).
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}}) {
    EXPECT_NEAR(drawn->GetPixel(x, y).r, 128, 1);
    EXPECT_NEAR(drawn->GetPixel(x, y).g, 128, 1);
    EXPECT_NEAR(drawn->GetPixel(x, y).b, 128, 1);
  }
  EXPECT_EQ(drawn->GetPixel(1, 0), kBlack) << "transparent stays transparent";
}

TEST(ImageTest, PixelsRoundTripAndBadInputIsRefused) {
  const std::vector<Color32> pixels = {
      kRed, kGreen, kBlue, Color32{10, 20, 30, 40}, kBlack, Color32{1, 2, 3, 0}};
  auto image = engine::Image::FromPixels(3, 2, pixels, "six");
  ASSERT_NE(image, nullptr);
  // Pixels are stored row by row: index 4 is column 4 % 3 = 1 of row 4 / 3 = 1. The colour of the
  // fully transparent last pixel must survive too.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image->GetPixel(i % 3, i / 3), pixels[static_cast<std::size_t>(i)]);
  // Reading outside the picture gives clear black instead of failing.
  EXPECT_EQ(image->GetPixel(3, 0), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(image->GetPixel(-1, 0), (Color32{0, 0, 0, 0}));
  test::ConsoleLines lines;
  // Six pixels are offered where 2 x 2 needs exactly 4, so too many are refused just as too few
  // are.
  EXPECT_EQ(engine::Image::FromPixels(2, 2, pixels, "short"), nullptr);
  EXPECT_FALSE(image->SetPixels(std::vector<Color32>(5)));
  EXPECT_EQ(engine::Image::FromEncoded(std::string_view(), "empty"), nullptr);
  EXPECT_EQ(engine::Image::FromFile("/nonexistent/picture.png"), nullptr);
  // Each of the four refusals above logs one line.
  EXPECT_EQ(lines.lines().size(), 4u);
  // The refused SetPixels must not advance the version, as the pixels have not changed.
  EXPECT_EQ(image->version(), 0u);
}

}  // namespace
