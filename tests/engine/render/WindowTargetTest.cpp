// The window's renderer path, run on the platform's dummy video driver so it needs no display: the same
// drawing calls must give the same pixels as the offscreen rasteriser.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Color32;
using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::kRed;

class WindowTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window = engine::Window::Open("test", 60, 40);
    if (!window) GTEST_SKIP() << "no dummy video driver";
    onWindow = engine::RenderTarget::ForRenderer(window->NativeRenderer());
    offscreen = engine::RenderTarget::CreateOffscreen(60, 40);
    ASSERT_NE(onWindow, nullptr);
  }
  void TearDown() override {
    onWindow.reset();
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  // The same drawing on a target: a mirrored, tinted and a turned copy of a red/green picture, clipped.
  static void DrawScene(engine::RenderTarget& t, const engine::Image& picture) {
    t.BeginFrame();
    t.Clear(engine::Color::Black());
    engine::Texture* texture = t.textures().Get(picture);
    t.DrawTexture(*texture, {.destination = {2, 2, 16, 8}});
    t.DrawTexture(*texture, {.destination = {2, 14, 16, 8}, .flipX = true});
    t.DrawTexture(*texture, {.destination = {22, 2, 16, 8}, .tint = {1, 1, 1, 0.5f}});
    t.DrawTexture(*texture, {.destination = {22, 16, 16, 8}, .angle = 90});
    t.PushClipRect({44, 0, 6, 40});
    t.FillRect({40, 0, 20, 40}, {0, 0, 1, 1});
    t.PopClipRect();
    t.EndFrame();
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderTarget> onWindow;
  std::unique_ptr<engine::RenderTarget> offscreen;
};

TEST_F(WindowTargetTest, WindowTargetHasTheWindowsLogicalSize) {
  EXPECT_EQ(onWindow->width(), 60);
  EXPECT_EQ(onWindow->height(), 40);
  EXPECT_FALSE(onWindow->IsOffscreen());
}

TEST_F(WindowTargetTest, WindowAndOffscreenDrawAlike) {
  const auto picture = rendertest::SplitImage(4, 2, kRed, kGreen);
  DrawScene(*onWindow, *picture);
  DrawScene(*offscreen, *picture);
  const auto a = onWindow->ReadPixels();
  const auto b = offscreen->ReadPixels();
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->width(), b->width());
  ASSERT_EQ(a->height(), b->height());
  // Spot checks that say what is where, then a count of pixels that differ anywhere.
  EXPECT_EQ(a->GetPixel(3, 5), kRed);
  EXPECT_EQ(a->GetPixel(3, 17), kGreen);
  EXPECT_EQ(a->GetPixel(30, 10), kBlack);
  EXPECT_EQ(a->GetPixel(45, 20).b, 255);
  EXPECT_EQ(a->GetPixel(42, 20), kBlack);
  int differing = 0;
  for (int y = 0; y < a->height(); ++y) {
    for (int x = 0; x < a->width(); ++x) {
      const Color32 p = a->GetPixel(x, y), q = b->GetPixel(x, y);
      if (std::abs(p.r - q.r) > 3 || std::abs(p.g - q.g) > 3 || std::abs(p.b - q.b) > 3) ++differing;
    }
  }
  // The turned quad's edge may fall on the other side of a pixel centre.
  EXPECT_LE(differing, 4) << differing;
}

}  // namespace
