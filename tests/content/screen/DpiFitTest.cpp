// Applying fittings to the play-field scenery and the tower root.

#include <gtest/gtest.h>

#include <limits>

#include "content/screen/DpiData.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/screen/DpiStackFit.h"
#include "content/screen/DpiViewFit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"
#include "tests/content/screen/DpiTestSupport.h"

namespace {

using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// Checks how a fitting row reaches the scene: one fit sizes the camera, background, mask and
// floor, the other moves the tower root. A small scene is built for each test, the fits are given
// pointers into it, and results are read back from the components. A bottom cover can be laid over
// the current row, and since the view fit remembers both row and cover between calls, either may
// come first. The last test drives both fits through DpiRatioSystem instead of calling them
// directly.
class DpiFitTest : public dpi_test::DpiTest {
 protected:
  void SetUp() override {
    DpiTest::SetUp();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The three sprites hang under field, so destroying field takes them all away. The camera and
    // stack have no parent and live on their own.
    field = engine::GameObject::Create("Field");
    backGround = engine::GameObject::Create("BackGround", field->transform())->AddComponent<SpriteRenderer>();
    backMask = engine::GameObject::Create("BackMask", field->transform())->AddComponent<SpriteRenderer>();
    wood = engine::GameObject::Create("Wood", field->transform())->AddComponent<SpriteRenderer>();
    // Differs from the row on each axis, so a floor that was not moved is noticed; the depth of 2
    // must survive a fitting.
    wood->transform()->SetLocalPosition({4, 4, 2});
    stack = engine::GameObject::Create("PlatformManager");
  }

  engine::Engine engine{test::HeadlessConfig()};
  engine::Camera* camera = nullptr;
  engine::GameObject* field = nullptr;
  SpriteRenderer* backGround = nullptr;
  SpriteRenderer* backMask = nullptr;
  SpriteRenderer* wood = nullptr;
  engine::GameObject* stack = nullptr;
};

// The same numbers as the 16:9 row for level 8: camera size, background size, tower root position,
// floor position, floor size and label scale.
const AdjustValue kRow{24, {36, 48}, {-3.2f, -3.5f, 0}, {0, -14.8f}, {21, 2.5f}, 0.85f};

TEST_F(DpiFitTest, ViewFitSizesCameraBackgroundMaskAndFloor) {
  DpiViewFit fit(camera, backGround, backMask, wood);
  fit.UpdateValue(kRow);

  EXPECT_FLOAT_EQ(camera->orthographicSize(), 24);
  EXPECT_EQ(backGround->size(), (Vector2{36, 48}));
  EXPECT_EQ(backMask->size(), (Vector2{36, 48}));
  EXPECT_EQ(wood->size(), (Vector2{21, 2.5f}));
  // The floor moves in its plane and keeps its depth.
  EXPECT_EQ(wood->transform()->localPosition(), (Vector3{0, -14.8f, 2}));
}

TEST_F(DpiFitTest, ViewAdjustmentLeavesTheFloorAlone) {
  DpiViewFit fit(camera, backGround, backMask, wood);
  // The arguments are camera size, background width and background height. No floor values are
  // passed, so the floor keeps the (4, 4, 2) from SetUp.
  fit.AdjustView(30, 45, 60);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 30);
  EXPECT_EQ(backGround->size(), (Vector2{45, 60}));
  EXPECT_EQ(backMask->size(), (Vector2{45, 60}));
  EXPECT_EQ(wood->transform()->localPosition(), (Vector3{4, 4, 2}));
}

TEST_F(DpiFitTest, StackFitMovesTheTowerRoot) {
  DpiStackFit fit(stack);
  fit.UpdateValue(kRow);
  EXPECT_EQ(stack->transform()->localPosition(), (Vector3{-3.2f, -3.5f, 0}));
}

TEST_F(DpiFitTest, MissingOrDestroyedSceneryIsSkipped) {
  DpiViewFit partial(camera, nullptr, nullptr, wood);
  partial.UpdateValue(kRow);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 24);
  EXPECT_EQ(wood->size(), (Vector2{21, 2.5f}));

  DpiViewFit fit(camera, backGround, backMask, wood);
  DpiStackFit stackFit(stack);
  engine::GameObject::Destroy(field);
  engine::GameObject::Destroy(stack);
  // Both fits were built while the scenery was alive. Running a frame after Destroy leaves them
  // with objects that are gone when the next row arrives.
  engine.RunFrame();
  fit.UpdateValue({30, {45, 60}, {-6, -6, 0}, {0, -17}, {26, 2.5f}, 0.8f});
  stackFit.UpdateValue(kRow);
  // The camera is not under field, so it must still follow the row, from 24 to 30, although the
  // sprites beside it are skipped.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 30);

  DpiViewFit empty;
  // There is nothing to read back here: the check is that a fit without any scenery gets through
  // the call.
  empty.UpdateValue(kRow);
}

// A banner strip along the bottom edge: what the fitting showed on the whole screen is shown above the
// strip, its top edge where it was and its bottom edge on the strip's upper edge.
TEST_F(DpiFitTest, ACoveredBottomStripFitsTheViewAboveIt) {
  engine::Camera::SetScreenSize(600, 960);
  // Away from the origin, so a cover that wrote an absolute position instead of shifting the
  // camera would fail the checks on x, z and the final restore.
  camera->transform()->SetLocalPosition({1.5f, 2, -10});
  DpiViewFit fit(camera, backGround, backMask, wood);
  fit.UpdateValue(kRow);
  // A copy taken before any cover, used as the fixed reference below. At 600 x 960 it is 30 wide
  // and 48 high, from y = -22 to 26, and the background's share of the width is 36 / 30 = 1.2.
  const engine::Rect whole = camera->worldView();
  const float backShare = backGround->size().x / whole.width;

  for (const float share : {0.125f, 0.25f, 0.5f}) {
    SCOPED_TRACE(share);
    // The shares follow each other without a reset, so each result must come from the row and not
    // from the camera as last changed. For 0.25 the view grows from 48 to 64 high and 40 wide, its
    // centre drops from y = 2 to -6, and the background becomes 48 wide, again 1.2 of the view.
    fit.SetBottomCover(share);
    EXPECT_FLOAT_EQ(fit.BottomCover(), share);
    const float height = static_cast<float>(camera->pixelHeight());
    // The old view's corners are put through the changed camera. With 0.25 covered, the old bottom
    // edge lands at pixel 240 of 960.
    const Vector3 top = camera->WorldToScreenPoint({whole.x, whole.yMax(), 0});
    const Vector3 bottom = camera->WorldToScreenPoint({whole.x + whole.width, whole.y, 0});
    EXPECT_NEAR(top.y, height, 1e-2);
    EXPECT_NEAR(bottom.y, share * height, 1e-2);
    // Narrowed about the centre line, not pushed aside.
    EXPECT_NEAR(top.x + bottom.x, static_cast<float>(camera->pixelWidth()), 1e-2);
    EXPECT_NEAR(backGround->size().x / camera->worldView().width, backShare, 1e-4)
        << "background still fills";
    EXPECT_EQ(backMask->size(), backGround->size());
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, -10);
    // The field itself stays where the fitting put it.
    EXPECT_EQ(wood->transform()->localPosition(), (Vector3{0, -14.8f, 2}));
  }

  fit.SetBottomCover(0);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), kRow.CameraSize);
  EXPECT_EQ(camera->transform()->localPosition(), (Vector3{1.5f, 2, -10}));
  EXPECT_EQ(backGround->size(), kRow.BackSize);
  EXPECT_EQ(backMask->size(), kRow.BackSize);
}

TEST_F(DpiFitTest, TheCoverOutlastsNewFittingsAndWaitsForTheFirst) {
  DpiViewFit fit(camera, backGround, backMask, wood);
  fit.SetBottomCover(0.25f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5) << "no fitting yet: the camera is left alone";
  EXPECT_EQ(camera->transform()->localPosition(), (Vector3{0, 0, 0}));

  // A second row under the same cover shows that the cover is kept. The view for kRow runs from 24
  // down to -40, and the one for this row from 30 down to -50.
  const AdjustValue next{30, {45, 60}, {-6, -6, 0}, {0, -17}, {26, 2.5f}, 0.8f};
  for (const AdjustValue& row : {kRow, next}) {
    fit.UpdateValue(row);
    // The view's top edge is the fitting's; it reaches down by a third more than the fitting's height.
    const engine::Rect view = camera->worldView();
    EXPECT_NEAR(view.yMax(), row.CameraSize, 1e-3);
    EXPECT_NEAR(view.height, 2 * row.CameraSize / 0.75f, 1e-3);
  }
  fit.SetBottomCover(0);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 30);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().y, 0);
}

TEST_F(DpiFitTest, AnImpossibleCoverIsLoggedAndReadAsNone) {
  DpiViewFit fit(camera, backGround, backMask, wood);
  fit.UpdateValue(kRow);
  int warnings = 0;
  // NaN compares false with everything, so a range check asking only whether the share is too low
  // or too high would let it through. The upper limit itself, 0.5, is accepted in the cover test
  // above.
  for (const float share : {-0.1f, 0.75f, std::numeric_limits<float>::quiet_NaN()}) {
    // A valid cover goes first, so reading 0 afterwards proves that the bad value cleared it and
    // was not merely ignored.
    fit.SetBottomCover(0.25f);
    fit.SetBottomCover(share);
    EXPECT_EQ(fit.BottomCover(), 0) << share;
    EXPECT_FLOAT_EQ(camera->orthographicSize(), kRow.CameraSize) << share;
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().y, 0) << share;
    EXPECT_EQ(CountLines(dpi_test::Level::Warn, "outside 0..0.5"), ++warnings) << share;
  }
}

// The way the game scene uses them: both owners register their fit, the
// platform manager asks for the first fitting, and later levels refit.
TEST_F(DpiFitTest, RegisteredFitsFollowTheStartAndNewLevels) {
  DpiRatioSystem system;
  DpiViewFit view(camera, backGround, backMask, wood);
  DpiStackFit tower(stack);
  system.Register(&view);
  system.Register(&tower);
  engine::Camera::SetScreenSize(1080, 2340);
  // Must follow SetScreenSize, which it reads, and come before InitialView, which picks rows by
  // the class found here.
  DpiRatioSystem::SetDPI();

  // Level 7 lies between the thresholds 5 and 8, so the row for 5 applies and 8 is next in line
  // for AdjustView.
  system.InitialView(7);
  const auto& rows = DpiData::GetAdjValue(eDPI::DPI_195_90);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), rows.at(5).CameraSize);
  EXPECT_EQ(stack->transform()->localPosition(), rows.at(5).localPosition);

  system.AdjustView(8);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 29);
  EXPECT_EQ(backGround->size(), (Vector2{45, 60}));
  EXPECT_EQ(stack->transform()->localPosition(), (Vector3{-3.2f, -6.6f, 0}));
  EXPECT_EQ(wood->transform()->localPosition(), (Vector3{0, -17.15f, 2}));

  // The system was given plain pointers to these fits, so they are taken out before they go away.
  system.UnRegister(&view);
  system.UnRegister(&tower);
}

}  // namespace
