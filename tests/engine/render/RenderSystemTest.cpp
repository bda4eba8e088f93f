/*
 * Draws small worlds through the render system and checks single pixels of the picture that comes
 * back. The fixture supplies the camera, the render system and a 100 x 200 target; a test adds
 * sprites, cameras or overlay passes and then calls Draw. At 10 pixels per world unit the origin
 * lies at pixel (50, 100), which is where the sampled positions come from. A ConsoleLines object
 * has to exist before the draw whose log lines it should catch. The last test does without the
 * fixture, as it needs a process with no current render system.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"

namespace {

using engine::Color32;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

class RenderSystemTest : public rendertest::RenderFixture {};

TEST_F(RenderSystemTest, CameraClearsWithItsBackground) {
  camera->SetBackgroundColor({0, 0, 1, 1});
  EXPECT_EQ(Draw()->GetPixel(3, 3), kBlue);
}

TEST_F(RenderSystemTest, NoCameraDrawsBlackAndSaysSoOnce) {
  camera->SetEnabled(false);
  AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  test::ConsoleLines lines;
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
  Draw();
  // Two draws have run by now, so a line logged per draw would make this count 2.
  int count = 0;
  for (const auto& l : lines.lines())
    if (l.text.find("No camera") != std::string::npos) ++count;
  EXPECT_EQ(count, 1);
}

// The masks split the work: the main camera sees only layer 1 (1 << 1 = 2), the overlay camera
// only layer 2 (1 << 2 = 4). The sprites at x = -2 and x = 2 land on pixels 50 - 20 = 30 and 50 +
// 20 = 70.
TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndCanKeepWhatIsBelow) {
  auto* red = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)), {-2, 0, 0});
  red->gameObject()->SetLayer(1);
  auto* green = AddSprite("Green", SpriteOf(rendertest::SolidImage(10, 10, kGreen)), {2, 0, 0});
  green->gameObject()->SetLayer(2);
  camera->SetCullingMask(1 << 1);
  auto* overlay = engine::GameObject::Create("Overlay Camera")->AddComponent<engine::Camera>();
  overlay->SetOrthographicSize(10);
  overlay->SetCullingMask(1 << 2);
  overlay->SetDepth(1);
  // Without this the second camera would clear the red square drawn before it.
  overlay->SetClearFlags(engine::CameraClearFlags::Nothing);
  const auto image = Draw();
  EXPECT_EQ(image->GetPixel(30, 100), kRed);
  EXPECT_EQ(image->GetPixel(70, 100), kGreen);
  // With the overlay camera first, the main camera's clear wipes it out.
  overlay->SetDepth(-1);
  EXPECT_EQ(Draw()->GetPixel(70, 100), kBlack);
}

TEST_F(RenderSystemTest, OverlayPassesDrawAfterTheWorldInTheirOrder) {
  AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  // The colour is captured by value because the pass runs later, inside Draw, when this call has
  // long returned.
  auto fill = [](engine::Color c) {
    return engine::RenderSystem::DrawPass([c](engine::RenderTarget& t) { t.FillRect({45, 95, 5, 5}, c); });
  };
  const auto blue = fill({0, 0, 1, 1});
  const auto green = fill({0, 1, 0, 1});
  // Added in the reverse of their order numbers, so drawing them as added would leave green on
  // top.
  render.AddOverlayPass(blue, 10);
  render.AddOverlayPass(green, 0);
  auto image = Draw();
  EXPECT_EQ(image->GetPixel(46, 96), kBlue) << "order 10 is drawn after order 0";
  // The sprite covers pixels 45..54 x 95..104 and the passes only 45..49 x 95..99, so this pixel
  // belongs to the sprite alone.
  EXPECT_EQ(image->GetPixel(52, 102), kRed) << "the world is below the passes";
  render.RemoveOverlayPass(blue);
  EXPECT_EQ(render.overlayPassCount(), 1u);
  EXPECT_EQ(Draw()->GetPixel(46, 96), kGreen);
}

TEST_F(RenderSystemTest, ARendererOverTheInterfaceDrawsAfterThePassesAndOthersStayBelow) {
  // Two unit squares side by side, both under a pass that covers the middle of the picture.
  auto* under = AddSprite("Under", SpriteOf(rendertest::SolidImage(10, 10, kRed)), {-0.5f, 0, 0});
  auto* over = AddSprite("Over", SpriteOf(rendertest::SolidImage(10, 10, kGreen)), {0.5f, 0, 0});
  over->SetDrawsOverInterface(true);
  render.AddOverlayPass(engine::RenderSystem::DrawPass([](engine::RenderTarget& t) {
    t.FillRect({0, 60, 100, 80}, {0, 0, 1, 1});
  }));
  const auto image = Draw();
  EXPECT_EQ(image->GetPixel(45, 100), kBlue) << "an ordinary renderer stays under the interface";
  EXPECT_EQ(image->GetPixel(55, 100), kGreen) << "the flagged one is drawn over it";
  under->SetDrawsOverInterface(true);
  EXPECT_EQ(Draw()->GetPixel(45, 100), kRed);
}

// Neither call names an order, so both passes get the same default and the second one's green must
// hide the first one's red.
TEST_F(RenderSystemTest, PassesOfEqualOrderKeepTheOrderTheyWereAdded) {
  render.AddOverlayPass(engine::RenderSystem::DrawPass([](engine::RenderTarget& t) {
    t.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
  }));
  render.AddOverlayPass(engine::RenderSystem::DrawPass([](engine::RenderTarget& t) {
    t.FillRect({0, 0, 10, 10}, {0, 1, 0, 1});
  }));
  EXPECT_EQ(Draw()->GetPixel(5, 5), kGreen);
}

TEST_F(RenderSystemTest, FailingPassIsReportedAndTheDrawGoesOn) {
  // The throwing pass is added first, so the green of the next one shows that the exception ended
  // only its own pass.
  render.AddOverlayPass(
      engine::RenderSystem::DrawPass([](engine::RenderTarget&) { throw std::runtime_error("x"); }));
  render.AddOverlayPass(engine::RenderSystem::DrawPass([](engine::RenderTarget& t) {
    t.FillRect({0, 0, 10, 10}, {0, 1, 0, 1});
  }));
  test::ConsoleLines lines;
  EXPECT_EQ(Draw()->GetPixel(5, 5), kGreen);
  EXPECT_TRUE(lines.Contains("OverlayPass"));
}

TEST_F(RenderSystemTest, ClipLeftPushedByAPassIsUndone) {
  render.AddOverlayPass(engine::RenderSystem::DrawPass([](engine::RenderTarget& t) {
    t.PushClipRect({0, 0, 1, 1});
  }));
  test::ConsoleLines lines;
  Draw();
  // A clip left in place would confine later drawing to the single pixel (0, 0).
  EXPECT_EQ(target->clipRect(), (engine::RectInt{0, 0, 100, 200}));
  EXPECT_TRUE(lines.Contains("clip"));
}

TEST_F(RenderSystemTest, CaptureDrawsTheSameWorldAtAnySize) {
  // One unit square at (2, 3): on a 200 x 400 picture that is 20 pixels per unit, pixels 130..149 x 130..149.
  AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)), {2, 3, 0});
  const auto path = std::filesystem::path(::testing::TempDir()) / "catmerge_capture.png";
  ASSERT_TRUE(engine::ScreenCapture::CaptureToPng(path, 200, 400));
  const auto shot = engine::Image::FromFile(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 200);
  EXPECT_EQ(shot->height(), 400);
  // The picture's centre is (100, 200) and its rows grow downwards, so the square's centre is at
  // 100 + 2 * 20 = 140 and 200 - 3 * 20 = 140; 10 pixels either way give 130..149.
  EXPECT_EQ(rendertest::PixelBounds(*shot, [](Color32 c) { return c == kRed; }),
            (engine::RectInt{130, 130, 20, 20}));
  EXPECT_EQ(camera->pixelWidth(), kWidth) << "the camera measures the screen again after the capture";
  std::filesystem::remove(path);
}

TEST_F(RenderSystemTest, CaptureFailuresReturnFalseWithALogLine) {
  test::ConsoleLines lines;
  EXPECT_FALSE(engine::ScreenCapture::CaptureToPng("/nonexistent-folder/shot.png", 10, 10));
  EXPECT_TRUE(lines.Contains("/nonexistent-folder/shot.png"));
  // The folder is writable here, so it is the zero width that makes the capture fail.
  EXPECT_FALSE(
      engine::ScreenCapture::CaptureToPng(std::filesystem::path(::testing::TempDir()) / "x.png", 0, 10));
  EXPECT_EQ(engine::ScreenCapture::Capture(-5, 5), nullptr);
}

TEST(ScreenCaptureTest, WithoutARenderSystemNothingIsCaptured) {
  // Every engine owns a render system; before one exists there is nothing to draw with.
  ASSERT_EQ(engine::RenderSystem::Current(), nullptr);
  test::ConsoleLines lines;
  EXPECT_FALSE(
      engine::ScreenCapture::CaptureToPng(std::filesystem::path(::testing::TempDir()) / "none.png", 10, 10));
  EXPECT_TRUE(lines.Contains("no render system"));
}

}  // namespace
