/*
 * Checks how anchors, pivot, size and position together place a rectangle, and that the different
 * ways of setting a placement agree. Most tests make a child of the panel, set its values and
 * compare either the local rect, measured from the pivot, or the screen rectangle that WorldRect
 * derives from the corners. Many read the result straight after the setters, so a placement must
 * be correct without a canvas update; others run the update to see that it changes nothing or
 * follows a new screen size. Anchors are fractions of the parent's rect, and the anchored position
 * runs from the anchor point to the pivot.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "UITestSupport.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The canvas is 200 x 400 pixels at scale 1, its centre at screen (100, 200). The parent panel is 100 x 50
// centred on it, so the panel covers screen x 50..150, y 175..225.
class RectTransformTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    canvas = MakeCanvas();
    panel = MakeRect("Panel", canvas->transform(), {100, 50});
  }

  // Built from the lower-left and upper-right corners alone, so it describes an element that is
  // scaled but not turned.
  static Rect WorldRect(const RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

// One placement and its result. An empty offsets entry leaves size and position as given; a filled
// one replaces them, because the offsets are set last.
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot;
  Vector2 sizeDelta, anchoredPosition;
  std::optional<std::pair<Vector2, Vector2>> offsets;  // offsetMin, offsetMax, set after the rest
  Rect local;                                          // expected rect in its own space
  Rect world;                                          // expected screen rectangle
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotSizeAndOffsets) {
  // For the upper-left case the anchor is the panel corner (50, 225). Adding (4, -6) puts the
  // pivot, the element's own upper-left corner, at (54, 219), and 20 of height puts the bottom at
  // 199. For the top edge case the width is the panel's 100 plus the size delta of -20, so 80.
  const std::vector<LayoutCase> cases = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {20, 10},
       {5, 5},
       {},
       {-10, -5, 20, 10},
       {95, 200, 20, 10}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, {-50, -25, 100, 50}, {50, 175, 100, 50}},
      {"stretch with offsets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       std::make_pair(Vector2{10, 5}, Vector2{-20, -10}),
       {-35, -17.5f, 70, 35},
       {60, 180, 70, 35}},
      {"upper-left corner",
       {0, 1},
       {0, 1},
       {0, 1},
       {30, 20},
       {4, -6},
       {},
       {0, -20, 30, 20},
       {54, 199, 30, 20}},
      {"lower-right corner",
       {1, 0},
       {1, 0},
       {1, 0},
       {10, 10},
       {-2, 3},
       {},
       {-10, 0, 10, 10},
       {138, 178, 10, 10}},
      {"top edge stretched across",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {-20, 10},
       {0, -5},
       {},
       {-40, -10, 80, 10},
       {60, 210, 80, 10}},
      {"pivot at the lower-left",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {20, 20},
       {0, 0},
       {},
       {0, 0, 20, 20},
       {100, 200, 20, 20}},
  };
  for (const LayoutCase& c : cases) {
    RectTransform* rt = MakeRect(c.name, panel->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    if (c.offsets) {
      // Each offset moves one corner and must leave the other alone, which is why both are read
      // back after the second call. Here the left edge is 50 + 10 = 60 and the right edge 150 - 20
      // = 130, so the width is 70.
      rt->SetOffsetMin(c.offsets->first);
      rt->SetOffsetMax(c.offsets->second);
      EXPECT_EQ(rt->offsetMin(), c.offsets->first) << c.name;
      EXPECT_EQ(rt->offsetMax(), c.offsets->second) << c.name;
    }
    EXPECT_TRUE(uitest::RectNear(rt->rect(), c.local)) << c.name;
    EXPECT_TRUE(uitest::RectNear(WorldRect(rt), c.world)) << c.name;
  }
}

// The offsets are the two corners seen from the anchor. With size 20 x 10 centred at (5, 5), the
// lower-left corner is (5 - 10, 5 - 5) and the upper-right one (5 + 10, 5 + 5).
TEST_F(RectTransformTest, OffsetsDescribeTheSamePlacementAsPositionAndSize) {
  RectTransform* rt = MakeRect("Child", panel->transform(), {20, 10}, {5, 5});
  // Lower-left corner 15 left and 0 below the centre anchor; upper-right 15 right and 10 above.
  EXPECT_EQ(rt->offsetMin(), (Vector2{-5, 0}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{15, 10}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsAndPivot) {
  RectTransform* rt = MakeRect("Bar", panel->transform());
  rt->SetAnchorMin({0, 0.5f});
  rt->SetAnchorMax({1, 0.5f});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 8);
  // Across, the anchors already span the panel's 100, so a width of 60 is stored as 60 - 100 =
  // -40. Vertically they coincide and the 8 is stored as it is.
  EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, 8}));
  EXPECT_TRUE(uitest::RectNear(WorldRect(rt), {70, 196, 60, 8}));
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
  RectTransform* rt = MakeRect("Header", panel->transform());
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  // Each call places one axis, so this one must leave the vertical placement made by the first:
  // the top at 215 and the bottom at 185.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 40);
  // Top edge 10 below the panel's top (225), left edge 5 right of its left (50).
  EXPECT_TRUE(uitest::RectNear(WorldRect(rt), {55, 185, 40, 30}));
}

TEST_F(RectTransformTest, ALocalPositionWrittenDirectlyBecomesTheAnchoredPosition) {
  RectTransform* rt = MakeRect("Moved", panel->transform());
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  // The reference point is the panel's upper-left corner, (-50, 25) in the panel's space.
  rt->transform()->SetLocalPosition({0, 0, 3});
  // From (-50, 25) to the local position (0, 0) is (50, -25).
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{50, -25}));
  EXPECT_EQ(rt->anchoredPosition3D().z, 3);
  // Setting the two-dimensional position leaves z at 3. The local position becomes (-50 + 10, 25 -
  // 10) = (-40, 15).
  rt->SetAnchoredPosition({10, -10});
  EXPECT_EQ(rt->transform()->localPosition(), (Vector3{-40, 15, 3}));
}

TEST_F(RectTransformTest, AnElementAnchoredToTheTopFollowsTheTopWhenTheScreenGrows) {
  RectTransform* bar = MakeRect("TopBar", canvas->transform(), {200, 40});
  bar->SetAnchorMin({0.5f, 1});
  bar->SetAnchorMax({0.5f, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetAnchoredPosition({0, -10});
  // The top edge lies 10 below 400, so the 40-high bar starts at 350.
  EXPECT_TRUE(uitest::RectNear(WorldRect(bar), {0, 350, 200, 40}));

  // The new size reaches the elements with the canvas update. The anchored position stays (0, -10)
  // and the top moves to 590, so the bar starts at 550.
  engine::Camera::SetScreenSize(200, 600);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, -10}));
  EXPECT_TRUE(uitest::RectNear(WorldRect(bar), {0, 550, 200, 40}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalValuesAsAsked) {
  RectTransform* other =
      MakeRect("Other", canvas->transform(), {100, 100}, {0, 100});  // centre at (100, 300)
  RectTransform* keepWorld = MakeRect("KeepWorld", panel->transform(), {10, 10}, {5, 0});
  RectTransform* keepLocal = MakeRect("KeepLocal", panel->transform(), {10, 10}, {5, 0});
  // Both children are brought up to date first, so that reparenting starts from settled
  // placements.
  keepWorld->ForceUpdateRectTransforms();
  keepLocal->ForceUpdateRectTransforms();

  keepWorld->transform()->SetParent(other->transform(), true);
  // The child's centre is at screen (105, 200). Seen from the new parent's centre (100, 300), that
  // is (5, -100).
  EXPECT_EQ(keepWorld->anchoredPosition(), (Vector2{5, -100}));
  EXPECT_TRUE(uitest::RectNear(WorldRect(keepWorld), {100, 195, 10, 10}));

  keepLocal->transform()->SetParent(other->transform(), false);
  // The position is kept as a number, so the element moves with its new parent, up to a centre of
  // (105, 300).
  EXPECT_EQ(keepLocal->anchoredPosition(), (Vector2{5, 0}));
  EXPECT_TRUE(uitest::RectNear(WorldRect(keepLocal), {100, 295, 10, 10}));
}

TEST_F(RectTransformTest, WorldCornersFollowTheTransformsScaleAndTurn) {
  RectTransform* rt = MakeRect("Card", panel->transform(), {20, 10});
  rt->transform()->SetLocalScale({2, 2, 1});
  EXPECT_TRUE(uitest::RectNear(WorldRect(rt), {80, 190, 40, 20}));

  // The scale is undone so that the turn is measured alone.
  rt->transform()->SetLocalScale({1, 1, 1});
  rt->transform()->SetLocalRotationZ(90);
  const auto c = rt->GetWorldCorners();
  // A quarter turn counter-clockwise: the lower-left corner (-10, -5) goes to (5, -10).
  EXPECT_NEAR(c[0].x, 105, 1e-3);
  EXPECT_NEAR(c[0].y, 190, 1e-3);
  // Corner 2 was the upper-right (10, 5) and goes to (-5, 10), left of corner 0. The corners keep
  // their identity through a turn, so the test reads them one by one instead of through WorldRect.
  EXPECT_NEAR(c[2].x, 95, 1e-3);
  EXPECT_NEAR(c[2].y, 210, 1e-3);
}

TEST_F(RectTransformTest, SiblingOrderGoesThroughTheTransform) {
  RectTransform* a = MakeRect("A", panel->transform());
  RectTransform* b = MakeRect("B", panel->transform());
  // B moves down to index 0 when A leaves it, so the indices stay without gaps.
  a->SetAsLastSibling();
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
  EXPECT_EQ(panel->transform()->GetChild(1), a->transform());
}

// The parent has a Transform but no rect, so anchors spread from 0 to 1 span nothing and the size
// is the size delta alone, 30 x 20 around the central pivot.
TEST_F(RectTransformTest, WithoutARectParentTheParentRectIsEmpty) {
  auto* plain = engine::GameObject::Create("Plain");
  RectTransform* rt = MakeRect("Child", plain->transform(), {30, 20});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  EXPECT_TRUE(uitest::RectNear(rt->rect(), {-15, -10, 30, 20}));
  EXPECT_EQ(rt->parentRect(), nullptr);
}

// A panel built in code, anchored and pivoted at its upper-left corner, with a label built the same way
// that stretches over it: the label covers the panel, wherever the panel's pivot is.
struct BuiltInCodeCase {
  const char* name;
  Vector2 panelPivot;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failure messages then show the case's name instead of its raw bytes.
void PrintTo(const BuiltInCodeCase& c, std::ostream* os) { *os << c.name; }

// The base already brings the GoogleTest fixture, so the parameter is added through the interface
// class, which supplies GetParam.
class BuiltInCodeTest : public RectTransformTest, public ::testing::WithParamInterface<BuiltInCodeCase> {};

TEST_P(BuiltInCodeTest, AChildBuiltInCodeSitsAtItsAnchorsNotAtTheParentsPivot) {
  engine::GameObject* panelObject = engine::GameObject::Create("Built", canvas->transform());
  auto* built = panelObject->AddComponent<RectTransform>();
  built->SetAnchorMin({0, 1});
  built->SetAnchorMax({0, 1});
  built->SetPivot(GetParam().panelPivot);
  built->SetSizeDelta({60, 20});
  // Its pivot 20 right of the canvas's left edge and 30 below its top.
  built->SetAnchoredPosition({20, -30});
  engine::GameObject* labelObject = engine::GameObject::Create("Label", panelObject->transform());
  auto* label = labelObject->AddComponent<RectTransform>();
  label->SetAnchorMin({0, 0});
  label->SetAnchorMax({1, 1});
  // Zero size delta with fully stretched anchors makes the label exactly as large as the panel.
  label->SetSizeDelta({0, 0});

  // The canvas covers screen 0..200 x 0..400.
  const Vector2 pivot = GetParam().panelPivot;
  // The pivot point is at (20, 400 - 30 = 370), and the pivot's share of the size is taken off.
  // The upper-left pivot gives (20, 350), the central one (-10, 360) and the lower-right one (-40,
  // 370).
  const Rect panelOnScreen{20 - 60 * pivot.x, 370 - 20 * pivot.y, 60, 20};
  EXPECT_TRUE(uitest::RectNear(WorldRect(built), panelOnScreen));
  EXPECT_TRUE(uitest::RectNear(WorldRect(label), panelOnScreen));
  // Sitting at its anchors means zero here for every panel pivot; a label measured from the
  // parent's pivot would be shifted in two of the three cases.
  EXPECT_EQ(label->anchoredPosition(), (Vector2{0, 0}));
  // The same check is repeated after an update, so the early reading and the laid-out one must
  // agree.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(uitest::RectNear(WorldRect(label), panelOnScreen));
}

INSTANTIATE_TEST_SUITE_P(Pivots, BuiltInCodeTest,
                         ::testing::Values(BuiltInCodeCase{"upper_left", {0, 1}},
                                           BuiltInCodeCase{"centre", {0.5f, 0.5f}},
                                           BuiltInCodeCase{"lower_right", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Placing an element by its Transform before it is first laid out still counts.
TEST_F(RectTransformTest, ANewElementMovedByItsTransformKeepsThatPlace) {
  engine::GameObject* object = engine::GameObject::Create("Moved", panel->transform());
  object->transform()->SetLocalPosition({10, 5, 0});
  // The rect component is added after the move, so it has to take over the existing local position
  // as its anchored position.
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetPivot({0, 0});
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 5}));
  engine::Canvas::ForceUpdateCanvases();
  // The panel's centre is at (100, 200), so (10, 5) away from it is (110, 205). The changed pivot
  // alters which part of the element lies there, not the point itself.
  EXPECT_NEAR(object->transform()->position().x, 110, 0.01f);
  EXPECT_NEAR(object->transform()->position().y, 205, 0.01f);
}

}  // namespace
