/*
 * Checks how an orthographic camera converts between world units, screen pixels and target points,
 * which camera counts as the main one, and how sizes and layers out of range are treated. The
 * fixture gives each test its own headless engine, and MakeCamera puts a camera on a new game
 * object there. The screen size is static and outlives a test, so the fixture sets it to 540 x 960
 * both before and after each one. Bad input is expected to change nothing and to leave a console
 * line.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace {

using engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Camera::SetScreenSize(540, 960); }
  void TearDown() override { engine::Camera::SetScreenSize(540, 960); }

  // `size` is half the visible height in world units, so the default 18 shows 36 units from bottom
  // to top.
  engine::Camera* MakeCamera(const std::string& name, Vector3 position = {}, float size = 18) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* c = go->AddComponent<engine::Camera>();
    c->SetOrthographicSize(size);
    return c;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so both screen size
  // calls run while the engine exists.
  engine::Engine engine{test::HeadlessConfig()};
};

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

TEST_F(CameraTest, ScreenToWorldKnownPoints) {
  // 960 pixels show 36 units: 26.667 pixels per unit; the screen's origin is its lower-left corner.
  auto* camera = MakeCamera("Main", {1, 2, -10});
  struct Case {
    const char* what;
    Vector3 screen;
    Vector3 world;
  };
  // Half the width is 18 * 540 / 960 = 10.125 units. The screen z is a distance from the camera:
  // 10 in front of a camera at z -10 gives world z 0.
  const std::vector<Case> cases = {
      {"centre", {270, 480, 10}, {1, 2, 0}},
      {"lower-left", {0, 0, 10}, {1 - 10.125f, -16, 0}},
      {"upper-right", {540, 960, 10}, {1 + 10.125f, 20, 0}},
      {"one unit right, two up", {270 + 26.6667f, 480 + 53.3333f, 10}, {2, 4, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, c.what);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what);
  }
}

// Round trips alone would miss an error that cancels out, which the known points catch. Here the
// camera is off the origin and 960 pixels show 48 units, or 20 pixels per unit.
TEST_F(CameraTest, ConversionsRoundTrip) {
  auto* camera = MakeCamera("Main", {-3.5f, 7, 0}, 24);
  for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{-12.25f, 30, 0}, Vector3{8, -19.5f, 0}}) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, "world round trip");
  }
  for (const Vector3 screen : {Vector3{0, 0, 0}, Vector3{123, 456, 0}, Vector3{539, 959, 0}}) {
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, "screen round trip");
  }
}

TEST_F(CameraTest, AspectAndViewFollowTheScreen) {
  auto* camera = MakeCamera("Main", {0, 0, 0}, 10);
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
  engine::Camera::SetScreenSize(1000, 1000);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  // With aspect 1 and size 10 the view is 20 units each way around the origin, so its corner is at
  // (-10, -10).
  EXPECT_EQ(camera->worldView(), (engine::Rect{-10, -10, 20, 20}));
  test::ConsoleLines lines;
  engine::Camera::SetScreenSize(0, 100);
  EXPECT_EQ(engine::Camera::screenWidth(), 1000) << "a bad size is ignored";
  EXPECT_TRUE(lines.Contains("0x100"));
}

TEST_F(CameraTest, TargetPointsHaveTheirOriginAtTheTop) {
  auto* camera = MakeCamera("Main", {0, 0, 0}, 10);
  engine::Camera::SetScreenSize(100, 200);
  // 200 pixels show 20 units, 10 pixels per unit. x is 50 + 2 * 10 = 70, and y counts down from
  // the top: 100 - 3 * 10 = 70. Measured from the bottom it would be 130.
  const engine::Vector2 p = camera->WorldToTargetPoint({2, 3, 0});
  EXPECT_FLOAT_EQ(p.x, 70);
  EXPECT_FLOAT_EQ(p.y, 70);
}

TEST_F(CameraTest, BadOrthographicSizeIsIgnored) {
  auto* camera = MakeCamera("Main", {}, 12);
  test::ConsoleLines lines;
  camera->SetOrthographicSize(0);
  camera->SetOrthographicSize(-3);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 12);
  EXPECT_EQ(lines.lines().size(), 2u);
}

// The tag outranks creation order, but only while its camera is active. An inactive game object
// and a disabled component both take a camera out of the choice. At the end `first` is still
// disabled, so the list holds one camera.
TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstEnabled) {
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* first = MakeCamera("First");
  auto* second = MakeCamera("Second");
  EXPECT_EQ(engine::Camera::main(), first);
  second->SetMainTag(true);
  EXPECT_EQ(engine::Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(engine::Camera::main(), second);
  EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, CullingMaskSelectsLayersByBit) {
  auto* camera = MakeCamera("Main");
  EXPECT_TRUE(camera->Sees(0));
  EXPECT_TRUE(camera->Sees(31));
  camera->SetCullingMask((1 << 5) | (1 << 8));
  EXPECT_TRUE(camera->Sees(5));
  EXPECT_TRUE(camera->Sees(8));
  EXPECT_FALSE(camera->Sees(9));
  // Layers outside 0..31 have no bit in the mask. They need an answer without a shift, since
  // shifting a 32-bit value by -1 or 32 is undefined in C++.
  EXPECT_FALSE(camera->Sees(-1));
  EXPECT_FALSE(camera->Sees(32));
}

TEST_F(CameraTest, DestroyedCameraLeavesTheList) {
  auto* camera = MakeCamera("Main");
  engine::GameObject::Destroy(camera->gameObject());
  // A frame runs before the list is checked, so removal need not be immediate on Destroy.
  engine.RunFrame();
  EXPECT_TRUE(engine::Camera::allCameras().empty());
}

}  // namespace
