// Art drawn small from its drawn-size copy (Texture::DrawnSizeCopy): the frames drawn from the copy are the
// frame drawn from the texture itself, bit for bit, whatever the region, mirroring, tint or clipping.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color32;

// 61 x 47 texels: every texel its own colour, a clear border column, soft alpha in some rows, so a wrong
// texel or a wrong blend shows.
std::shared_ptr<engine::Image> Busy() {
  std::vector<Color32> pixels;
  for (int y = 0; y < 47; ++y) {
    for (int x = 0; x < 61; ++x) {
      std::uint8_t a = 255;
      if (x < 3 || x == 60) a = 0;
      if (y % 7 == 3) a = static_cast<std::uint8_t>(40 + 3 * x);
      pixels.push_back({static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(5 * y),
                        static_cast<std::uint8_t>((x * y) % 256), a});
    }
  }
  return engine::Image::FromPixels(61, 47, pixels, "busy");
}

std::vector<Color32> Pixels(const engine::Image& image) {
  std::vector<Color32> out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.push_back(image.GetPixel(x, y));
  return out;
}

TEST(DrawnSizeCopyTest, LaterFramesDrawnFromTheCopyMatchTheFirstBitForBit) {
  struct Case {
    const char* name;
    engine::TextureDraw draw;
    bool copied;  // under half the region's texels shown
  };
  const std::vector<Case> cases = {
      {"shrunk", {.destination = {3, 2, 25, 19}}, true},
      {"shrunk and mirrored", {.destination = {3, 2, 23, 17}, .flipX = true}, true},
      {"shrunk and mirrored both ways", {.destination = {5, 1, 27, 20}, .flipX = true, .flipY = true}, true},
      {"a region", {.source = {10, 6, 40, 30}, .destination = {2, 2, 17, 13}}, true},
      {"cut by the target's edge", {.destination = {-9, 20, 30, 21}}, true},
      {"tinted", {.destination = {4, 4, 24, 18}, .tint = {1, 0.5f, 0.2f, 0.7f}}, true},
      {"shrunk a little", {.destination = {0, 0, 50, 40}}, false},
      {"turned", {.destination = {3, 2, 25, 19}, .angle = 30}, false},
  };
  const auto image = Busy();
  for (const Case& c : cases) {
    auto target = engine::RenderTarget::CreateOffscreen(40, 30);
    ASSERT_NE(target, nullptr);
    auto texture = engine::Texture::FromImage(*target, *image);
    ASSERT_NE(texture, nullptr);
    // The copy is made in the third frame, drawn from in the fourth.
    std::vector<std::vector<Color32>> frames;
    for (std::uint64_t frame = 0; frame < engine::Texture::kFramesBeforeCopy + 1; ++frame) {
      target->BeginFrame();
      target->Clear(engine::Color{0.2f, 0.4f, 0.6f, 1});
      target->DrawTexture(*texture, c.draw);
      target->EndFrame();
      frames.push_back(Pixels(*target->ReadPixels()));
    }
    for (std::size_t frame = 1; frame < frames.size(); ++frame)
      EXPECT_EQ(frames[frame], frames[0]) << c.name << ": frame " << frame;
    const engine::RectInt whole{0, 0, texture->width(), texture->height()};
    const engine::RectInt source = c.draw.source.IsEmpty() ? whole : c.draw.source;
    EXPECT_EQ(texture
                  ->DrawnSizeCopy(source, static_cast<int>(c.draw.destination.width),
                                  static_cast<int>(c.draw.destination.height), c.draw.flipX, c.draw.flipY,
                                  target->frame())
                  .has_value(),
              c.copied)
        << c.name;
  }
}

// A copy let go for a newer size while drawing from it is still queued: what was queued is written first.
TEST(DrawnSizeCopyTest, ACopyLetGoWhileItsDrawingIsQueuedStillDraws) {
  const auto image = Busy();
  auto target = engine::RenderTarget::CreateOffscreen(40, 30);
  ASSERT_NE(target, nullptr);
  auto texture = engine::Texture::FromImage(*target, *image);
  const engine::TextureDraw kept{.destination = {2, 2, 25, 19}};
  std::vector<std::vector<Color32>> frames;
  const int last = static_cast<int>(engine::Texture::kFramesBeforeCopy) - 1;  // the frame that makes the copy
  for (int frame = 0; frame <= last; ++frame) {
    target->BeginFrame();
    target->Clear(engine::Color::Black());
    target->DrawTexture(*texture, kept);
    // In the last frame, enough new sizes that the copy just drawn from is the one let go.
    if (frame == last)
      for (int i = 0; i < static_cast<int>(engine::Texture::kMostDrawnSizeCopies); ++i)
        target->DrawTexture(*texture, {.destination = {30, 0, static_cast<float>(10 + i), 8}});
    target->EndFrame();
    frames.push_back(Pixels(*target->ReadPixels()));
  }
  const engine::RectInt left{0, 0, 30, 30};
  for (int y = left.y; y < left.yMax(); ++y)
    for (int x = left.x; x < left.xMax(); ++x)
      ASSERT_EQ(frames[2][static_cast<std::size_t>(y * 40 + x)],
                frames[0][static_cast<std::size_t>(y * 40 + x)])
          << x << ", " << y;
  EXPECT_FALSE(texture->DrawnSizeCopy({0, 0, 61, 47}, 25, 19, false, false, target->frame() + 1).has_value())
      << "it was let go";
}

// A size drawn every other frame (an animated sprite passing through it) is never copied: the copy would be
// made for a frame or two of use.
TEST(DrawnSizeCopyTest, ASizeNotDrawnInFramesInARowIsNotCopied) {
  const auto image = Busy();
  auto target = engine::RenderTarget::CreateOffscreen(40, 30);
  ASSERT_NE(target, nullptr);
  auto texture = engine::Texture::FromImage(*target, *image);
  const engine::RectInt whole{0, 0, 61, 47};
  for (int frame = 0; frame < 12; ++frame) {
    target->BeginFrame();
    const float width = frame % 2 ? 25 : 24;
    target->DrawTexture(*texture, {.destination = {2, 2, width, 19}});
    target->EndFrame();
  }
  EXPECT_FALSE(texture->DrawnSizeCopy(whole, 24, 19, false, false, target->frame() + 1).has_value());
  EXPECT_FALSE(texture->DrawnSizeCopy(whole, 25, 19, false, false, target->frame() + 2).has_value());
}

}  // namespace
