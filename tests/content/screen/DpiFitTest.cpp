// Applying fittings to the play-field scenery and the tower root.

#include <gtest/gtest.h>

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

class DpiFitTest : public dpi_test::DpiTest {
 protected:
  void SetUp() override {
    DpiTest::SetUp();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    field = engine::GameObject::Create("Field");
    backGround = engine::GameObject::Create("BackGround", field->transform())->AddComponent<SpriteRenderer>();
    backMask = engine::GameObject::Create("BackMask", field->transform())->AddComponent<SpriteRenderer>();
    wood = engine::GameObject::Create("Wood", field->transform())->AddComponent<SpriteRenderer>();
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
  engine.RunFrame();
  fit.UpdateValue({30, {45, 60}, {-6, -6, 0}, {0, -17}, {26, 2.5f}, 0.8f});
  stackFit.UpdateValue(kRow);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 30);

  DpiViewFit empty;
  empty.UpdateValue(kRow);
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
  DpiRatioSystem::SetDPI();

  system.InitialView(7);
  const auto& rows = DpiData::GetAdjValue(eDPI::DPI_195_90);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), rows.at(5).CameraSize);
  EXPECT_EQ(stack->transform()->localPosition(), rows.at(5).localPosition);

  system.AdjustView(8);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 29);
  EXPECT_EQ(backGround->size(), (Vector2{45, 60}));
  EXPECT_EQ(stack->transform()->localPosition(), (Vector3{-3.2f, -6.6f, 0}));
  EXPECT_EQ(wood->transform()->localPosition(), (Vector3{0, -17.15f, 2}));

  system.UnRegister(&view);
  system.UnRegister(&tower);
}

}  // namespace
