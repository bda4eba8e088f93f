/*
 * Checks how many pixels a canvas unit takes up under each scale mode, and how that factor reaches
 * a canvas. The table test hands screen sizes straight to ComputeScaleFactor, while the canvas
 * tests put a scaler on a canvas and read the result back through scaleFactor, the rect and the
 * world corners. No layout pass is requested between a setter and a read.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace {

using engine::Vector2;
using engine::UI::CanvasScaler;

struct ScaleCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchWidthOrHeight;
  Vector2 screen;
  float expected;
};

class CanvasScalerTest : public uitest::UIFixture {};

TEST_F(CanvasScalerTest, FactorForScreenSizes) {
  using Mode = CanvasScaler::ScaleMode;
  using Match = CanvasScaler::ScreenMatchMode;
  const std::vector<ScaleCase> cases = {
      {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {540, 960}, 2},
      {"width decides, half-size phone",
       Mode::ScaleWithScreenSize,
       Match::MatchWidthOrHeight,
       0,
       {540, 960},
       0.5f},
      {"width decides, 720 wide",
       Mode::ScaleWithScreenSize,
       Match::MatchWidthOrHeight,
       0,
       {720, 1280},
       720.0f / 1080},
      {"height decides, tall phone",
       Mode::ScaleWithScreenSize,
       Match::MatchWidthOrHeight,
       1,
       {540, 1200},
       0.625f},
      // Width ratio 1, height ratio 0.5: halfway in log2 is 2^-0.5.
      {"even blend", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1080, 960}, 0.70710678f},
      {"expand keeps the whole reference visible",
       Mode::ScaleWithScreenSize,
       Match::Expand,
       0,
       {1080, 960},
       0.5f},
      {"shrink fills the screen", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1080, 960}, 1},
      {"unusable screen", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 960}, 1},
  };
  // One scaler serves the whole table, so every row sets mode, match and weight again. The fixed
  // factor 2 must show in the constant row alone: a zero-width screen gives 1, not 2.
  auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetScaleFactor(2);
  for (const ScaleCase& c : cases) {
    scaler->SetUiScaleMode(c.mode);
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    // With reference 1080 x 1920, a 540 x 1200 screen has ratios 0.5 and 0.625; weight 1 picks the
    // height's 0.625. Expand takes the smaller ratio, Shrink the larger.
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-5) << c.name;
  }
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenInCanvasUnits) {
  engine::Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({100, 100});
  // 200 x 400 screen, width decides: 2 pixels per unit, so the canvas is 100 x 200 units.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // The rect is in canvas units around a central pivot, whereas the world corners below are in
  // pixels: 100 x 200 units times 2 gives 200 x 400.
  const engine::Rect r = canvas->rectTransform()->rect();
  EXPECT_TRUE(uitest::RectNear(r, {-50, -100, 100, 200}));
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 0, 1e-4);
  EXPECT_NEAR(corners[0].y, 0, 1e-4);
  EXPECT_NEAR(corners[2].x, 200, 1e-4);
  EXPECT_NEAR(corners[2].y, 400, 1e-4);
}

TEST_F(CanvasScalerTest, NestedCanvasUsesItsRootsScale) {
  engine::Canvas* root = MakeCanvas();
  root->gameObject()->AddComponent<CanvasScaler>()->SetScaleFactor(3);
  auto* child = MakeRect("Nested", root->transform())->gameObject()->AddComponent<engine::Canvas>();
  EXPECT_FLOAT_EQ(child->scaleFactor(), 3);
  EXPECT_FALSE(child->isRootCanvas());
  EXPECT_EQ(child->rootCanvas(), root);
}

TEST_F(CanvasScalerTest, UnusableSettingsAreLoggedAndIgnored) {
  test::ConsoleLines lines;
  auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  // A zero in one axis rejects the whole pair, so 1080 x 1920 stays.
  scaler->SetReferenceResolution({0, 1920});
  scaler->SetScaleFactor(-1);
  scaler->SetMatchWidthOrHeight(3);
  EXPECT_EQ(scaler->referenceResolution(), (Vector2{1080, 1920}));
  EXPECT_FLOAT_EQ(scaler->scaleFactor(), 1);
  // The weight starts at 0, so 1 is the 3 clamped to the top of the range.
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1);
  EXPECT_TRUE(lines.Contains("reference resolution"));
  EXPECT_TRUE(lines.Contains("scale factor"));
}

}  // namespace
