#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Vector2;
using engine::UI::ScrollRect;

// A 100 x 100 view at the centre of the screen (screen y 150..250) over a content 300 units tall whose top
// starts at the view's top: 200 units of it are hidden below.
class ScrollRectTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeEventSystem();
    engine::Canvas* canvas = MakeCanvas();
    engine::UI::Image* view = MakeImage("View", canvas->transform(), {100, 100});
    view->gameObject()->AddComponent<engine::UI::RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view->transform());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 300});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
  }

  // Presses at the view's centre and drags the finger up by the given screen pixels, in steps.
  void DragUp(float pixels) {
    const Vector2 start = Window({100, 200});
    Press(start);
    for (int step = 1; step <= 4; ++step) Move(start - Vector2{0, pixels * static_cast<float>(step) / 4});
    Release(start - Vector2{0, pixels});
  }

  ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerFromWhereTheDragBegan) {
  // The drag begins at the first step (20 pixels, past the threshold); the content follows from there.
  DragUp(80);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
  DragUp(-80);  // pulling down at the top
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  DragUp(400);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  content->SetAnchoredPosition({0, 200});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  content->SetAnchoredPosition({0, 50});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);

  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewCannotScroll) {
  content->SetSizeDelta({0, 60});
  DragUp(80);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  std::vector<Vector2> reported;
  scroll->onValueChanged().Add([&](Vector2 v) { reported.push_back(v); });
  engine.RunFrame();  // starts it and records where it is
  DragUp(-100);
  const float stretched = content->anchoredPosition().y;
  // Pulled 80 pixels past the top, it gives way by less.
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -80);
  test::RunFrames(engine, 60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 1, 0.01);
}

}  // namespace
