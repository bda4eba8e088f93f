// The finger's place for an interface object: the field's camera sees the
// finger where the object is on the screen, and the art's offset moves it in
// world units.

#include "game/progress/tutorial/FingerTarget.h"

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/HeadlessEngine.h"

namespace {

class FingerTargetTest : public ::testing::Test {
 protected:
  FingerTargetTest() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->transform()->SetLocalPosition({1, 3, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(8);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    button = engine::GameObject::Create("Button", canvas->transform())->AddComponent<engine::RectTransform>();
    button->SetSizeDelta({120, 80});
    button->SetAnchoredPosition({100, -250});
  }

  engine::Engine engine{test::HeadlessConfig()};
  engine::Camera* camera = nullptr;
  engine::RectTransform* button = nullptr;
};

TEST_F(FingerTargetTest, TheCameraSeesTheFingerOnTheButtonsCentre) {
  const engine::Vector3 at = FingerAtInterface(button, {0, 0});
  EXPECT_FLOAT_EQ(at.z, 0);
  const engine::Vector2 seen = engine::RectTransformUtility::WorldToScreenPoint(camera, at);
  const engine::Vector2 centre = engine::RectTransformUtility::ScreenBounds(button).center();
  EXPECT_NEAR(seen.x, centre.x, 0.5f);
  EXPECT_NEAR(seen.y, centre.y, 0.5f);
  // The button's own canvas position is in pixels, far outside the camera's view of the field.
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(
      button, engine::RectTransformUtility::WorldToScreenPoint(camera, button->transform()->position())));
}

TEST_F(FingerTargetTest, TheOffsetMovesTheFingerInWorldUnitsAndStandsAloneWithoutACamera) {
  const engine::Vector3 centre = FingerAtInterface(button, {0, 0});
  const engine::Vector3 moved = FingerAtInterface(button, {2.05f, 1.98f});
  EXPECT_NEAR(moved.x - centre.x, 2.05f, 1e-4f);
  EXPECT_NEAR(moved.y - centre.y, 1.98f, 1e-4f);
  const engine::Vector3 none = FingerAtInterface(nullptr, {2, 1});
  EXPECT_EQ(none.x, 2);
  EXPECT_EQ(none.y, 1);
  camera->SetEnabled(false);
  const engine::Vector3 blind = FingerAtInterface(button, {2, 1});
  EXPECT_EQ(blind.x, 2);
  EXPECT_EQ(blind.y, 1);
}

}  // namespace
