/*
 * Checks which graphics a screen point hits and in which order. HitsAt builds the canvas draw
 * order and casts into it, and TopAt reduces the list to its front entry; the tests change
 * graphics, groups, masks or canvases and then ask again. The two squares made in SetUp are the
 * common ground: when something above them lets a touch through, the hit falls to the next graphic
 * below.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::EventSystems::RaycastResult;

class GraphicRaycasterTest : public uitest::UIFixture {
 protected:
  static std::vector<RaycastResult> HitsAt(Vector2 screen) {
    std::vector<RaycastResult> hits;
    // The draw order is built anew on each call, so a change made just before, such as another
    // sorting order, counts at once.
    engine::UI::GraphicRaycaster::RaycastAll(engine::UI::CanvasDrawOrder::Build(), screen, hits);
    return hits;
  }
  static GameObject* TopAt(Vector2 screen) {
    const auto hits = HitsAt(screen);
    // Null stands for a point that hits nothing, so tests can compare the result directly.
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  }

  void SetUp() override {
    UIFixture::SetUp();
    canvas = MakeCanvas();
    // Two overlapping squares at the centre of the screen, "top" drawn last.
    bottom = MakeImage("bottom", canvas->transform(), {100, 100});
    // Top covers x 80 to 120 and bottom x 50 to 150. A point at x 130 therefore hits bottom alone,
    // and x 160 hits neither.
    top = MakeImage("top", canvas->transform(), {40, 40});
  }

  const Vector2 centre{100, 200};
  engine::Canvas* canvas = nullptr;
  engine::UI::Image* bottom = nullptr;
  engine::UI::Image* top = nullptr;
};

TEST_F(GraphicRaycasterTest, TopmostGraphicComesFirst) {
  const auto hits = HitsAt(centre);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.Get(), top->gameObject());
  EXPECT_EQ(hits[1].gameObject.Get(), bottom->gameObject());
  // A greater depth means nearer to the viewer.
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(TopAt({100 + 30, 200}), bottom->gameObject());
  EXPECT_EQ(TopAt({100 + 60, 200}), nullptr);
}

TEST_F(GraphicRaycasterTest, WhatLetsATouchThroughTheTopGraphic) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(engine::UI::Image* top);
  };
  const std::vector<Case> cases = {
      {"not a touch target", [](engine::UI::Image* t) { t->SetRaycastTarget(false); }},
      {"group does not block",
       [](engine::UI::Image* t) {
         t->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
       }},
      {"inactive", [](engine::UI::Image* t) { t->gameObject()->SetActive(false); }},
      {"graphic disabled", [](engine::UI::Image* t) { t->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    engine::UI::Image* probe = MakeImage(c.name, canvas->transform(), {40, 40});
    // The probe has to be on top before the change, or the check after it would prove nothing.
    // Earlier probes stay in place, so later touches pass through them as well.
    ASSERT_EQ(TopAt(centre), probe->gameObject()) << c.name;
    c.apply(probe);
    EXPECT_EQ(TopAt(centre), top->gameObject()) << c.name;
  }
}

TEST_F(GraphicRaycasterTest, AnInvisibleGraphicStillCatchesTouches) {
  top->SetColor({1, 1, 1, 0});
  top->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  EXPECT_EQ(TopAt(centre), top->gameObject());
}

TEST_F(GraphicRaycasterTest, AHigherCanvasCoversALowerOneWhateverTheCreationOrder) {
  engine::Canvas* popup = MakeCanvas("Popup", 5);
  engine::UI::Image* dialog = MakeImage("dialog", popup->transform(), {60, 60});
  EXPECT_EQ(TopAt(centre), dialog->gameObject());
  // The popup was created after the main canvas yet now loses to it, so the sorting order decides
  // and not the age.
  popup->SetSortingOrder(-5);
  EXPECT_EQ(TopAt(centre), top->gameObject());
}

TEST_F(GraphicRaycasterTest, MaskClipsTouchesToItsRectangle) {
  engine::RectTransform* viewport = MakeRect("Viewport", canvas->transform(), {60, 60}, {0, -120});
  viewport->gameObject()->AddComponent<engine::UI::RectMask2D>();
  // 160 wide, centred on the viewport at (100, 80); only x 70..130 is inside the mask.
  engine::UI::Image* row = MakeImage("row", viewport->transform(), {160, 20});
  EXPECT_EQ(TopAt({100, 80}), row->gameObject());
  EXPECT_EQ(TopAt({125, 80}), row->gameObject());
  // The row spans x 20 to 180, so 140 and 25 lie on the row and are refused by the mask. The
  // viewport has no graphic of its own that could take the touch instead.
  EXPECT_EQ(TopAt({140, 80}), nullptr);
  EXPECT_EQ(TopAt({25, 80}), nullptr);
}

TEST_F(GraphicRaycasterTest, ACanvasWithoutAnEnabledRaycasterTakesNoTouches) {
  canvas->gameObject()->GetComponent<engine::UI::GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopAt(centre), nullptr);

  engine::Canvas* bare = MakeCanvas("Bare", 1, false);
  MakeImage("no raycaster", bare->transform());
  // The first canvas still has its raycaster disabled, so a hit here could come from the bare
  // canvas alone.
  EXPECT_EQ(TopAt(centre), nullptr);
}

TEST_F(GraphicRaycasterTest, HitTestFollowsScaleAndAlphaThreshold) {
  top->transform()->SetLocalScale({2, 2, 1});  // now 80 x 80
  EXPECT_EQ(TopAt({100 + 35, 200}), top->gameObject());

  // A sprite whose left half is transparent only takes touches on its right half.
  std::vector<engine::Color32> pixels;
  // Columns 0 and 1 get alpha 0, columns 2 and 3 alpha 255. All rows are alike, so the row order
  // of the image does not matter.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(x < 2 ? 0 : 255)});
  auto image = engine::Image::FromPixels(4, 4, pixels, "half");
  top->SetSprite(engine::Sprite::Create("half", image));
  top->SetAlphaHitTestMinimumThreshold(0.5f);
  // The scaled square spans x 60 to 140. A touch at 80 is a quarter of the way across, in a clear
  // column, and falls through; 120 is three quarters across, in an opaque one.
  EXPECT_EQ(TopAt({100 - 20, 200}), bottom->gameObject());
  EXPECT_EQ(TopAt({100 + 20, 200}), top->gameObject());
}

}  // namespace
