/*
 * Places sprites in a small world, draws them through the camera and checks which pixels they
 * cover and in which colour. The shared fixture supplies engine, camera, render system and target;
 * a test adds sprites, changes their renderer or transform and calls Draw, which renders and reads
 * the pixels back. Further tests follow the choice of what is drawn at all and in which order, by
 * layer, sorting group and order number. The last test needs no scene and checks how a sprite is
 * made from faulty values.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cctype>

#include "RenderTestSupport.h"
#include "engine/render/SortingGroup.h"

namespace {

using engine::Color32;
using engine::Vector3;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;

class SpriteRendererTest : public rendertest::RenderFixture {};

// World y points up but pixel rows count down, so (2, 3) becomes x = 50 + 2 * 10 = 70 and y = 100
// - 3 * 10 = 70.
TEST_F(SpriteRendererTest, SpriteLandsWhereTheCameraPutsItsWorldPosition) {
  // 10 x 10 pixels at 10 per unit: one unit square centred on (2, 3) -> pixels x 65..74, y 65..74.
  AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)), {2, 3, 0});
  const auto image = Draw();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetPixel(65, 65), kRed);
  EXPECT_EQ(image->GetPixel(74, 74), kRed);
  // One pixel beyond each of the four sides, to catch a sprite that is shifted or rounded
  // outwards.
  EXPECT_EQ(image->GetPixel(64, 70), kBlack);
  EXPECT_EQ(image->GetPixel(75, 70), kBlack);
  EXPECT_EQ(image->GetPixel(70, 64), kBlack);
  EXPECT_EQ(image->GetPixel(70, 75), kBlack);
  // The exact count also rules out gaps inside the square and stray red elsewhere.
  EXPECT_EQ(rendertest::CountPixels(*image, {0, 0, 100, 200}, [](Color32 c) { return c == kRed; }), 100);
}

TEST_F(SpriteRendererTest, PivotSitsOnThePositionAndScaleGrowsAboutIt) {
  // Pivot at the lower-left corner, scaled twice: covers world (0..2, 0..2) -> pixels x 50..69, y 80..99.
  auto* r = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed), {0, 0}));
  r->transform()->SetLocalScale({2, 2, 1});
  const auto image = Draw();
  // World height 0 is the border between pixel rows 99 and 100. With the pivot at the bottom the
  // sprite grows upwards from there, so its last row is 99.
  EXPECT_EQ(rendertest::PixelBounds(*image, [](Color32 c) { return c == kRed; }),
            (engine::RectInt{50, 80, 20, 20}));
}

// One way of mirroring and the colour then expected on the left. The test works out the sprite's
// position from that colour too.
struct MirrorCase {
  const char* name;
  bool flipX;
  float scaleX;
  Color32 left;  // colour of the sprite's left half on screen
};

class SpriteMirrorTest : public rendertest::RenderFixture,
                         public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(SpriteMirrorTest, FlipAndNegativeScaleMirrorAboutThePivot) {
  const MirrorCase& c = GetParam();
  // Red left half, green right half; the pivot on the left edge, so mirroring moves the sprite left of it.
  auto* r = AddSprite("Split", SpriteOf(rendertest::SplitImage(10, 10, kRed, kGreen), {0, 0.5f}));
  r->SetFlipX(c.flipX);
  r->transform()->SetLocalScale({c.scaleX, 1, 1});
  const auto image = Draw();
  // Taken from the expected colour and not from flipX or scaleX, so the check does not repeat the
  // rule it is testing.
  const bool mirrored = c.left == kGreen;
  // The sprite is 10 pixels wide with its pivot at x = 50, so it covers 50..59 as it is and 40..49
  // when mirrored.
  const int left = mirrored ? 40 : 50;  // x of the sprite's left edge
  EXPECT_EQ(image->GetPixel(left + 1, 100), c.left) << c.name;
  EXPECT_EQ(image->GetPixel(left + 8, 100), c.left == kRed ? kGreen : kRed) << c.name;
  // Looks on the side of the pivot that should be empty. A sprite mirrored about its own middle
  // would still be found there.
  EXPECT_EQ(image->GetPixel(mirrored ? 52 : 47, 100), kBlack) << c.name;
}

// A flip and a negative scale each mirror once, so together they give the plain picture back.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteMirrorTest,
                         ::testing::Values(MirrorCase{"plain", false, 1, kRed},
                                           MirrorCase{"flipX", true, 1, kGreen},
                                           MirrorCase{"negative scale", false, -1, kGreen},
                                           MirrorCase{"flip and negative scale cancel", true, -1, kRed}));

TEST_F(SpriteRendererTest, FlipYMirrorsVertically) {
  // Rows are listed from the top. The sprite covers y 95..104, so after the flip green fills
  // 95..99 and red 100..104.
  std::vector<Color32> pixels;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) pixels.push_back(y < 5 ? kRed : kGreen);  // red on top
  auto* r = AddSprite("TopBottom", SpriteOf(engine::Image::FromPixels(10, 10, pixels, "tb")));
  r->SetFlipY(true);
  const auto image = Draw();
  EXPECT_EQ(image->GetPixel(50, 96), kGreen);
  EXPECT_EQ(image->GetPixel(50, 103), kRed);
}

TEST_F(SpriteRendererTest, RotationTurnsCounterClockwiseInTheWorld) {
  // 2 x 1 units, red left half and green right half, turned 90 degrees: the green half now points up.
  auto* r = AddSprite("Bar", SpriteOf(rendertest::SplitImage(20, 10, kRed, kGreen)));
  // A quarter turn against the clock carries the world's right to its up, which means smaller y on
  // the screen. The green half, first at x 50..59, ends up at y 90..99.
  r->transform()->SetLocalRotationZ(90);
  const auto image = Draw();
  // Now one unit wide and two tall: pixels x 45..54, y 90..109.
  EXPECT_EQ(image->GetPixel(50, 93), kGreen);
  EXPECT_EQ(image->GetPixel(50, 106), kRed);
  EXPECT_EQ(image->GetPixel(57, 100), kBlack) << "no longer wide";
  EXPECT_EQ(image->GetPixel(50, 88), kBlack);
  // The bounds are in world units and follow the rotation, so the 2 x 1 bar reports 1 x 2. The
  // slack is for rounding in the rotation.
  const auto bounds = r->bounds();
  EXPECT_NEAR(bounds.width, 1, 1e-4);
  EXPECT_NEAR(bounds.height, 2, 1e-4);
}

TEST_F(SpriteRendererTest, TintMultipliesTheTexels) {
  struct Case {
    engine::Color tint;
    Color32 expected;
  };
  const std::vector<Case> cases = {
      {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
      {{0, 0, 1, 1}, {0, 0, 255, 255}},
      {{1, 1, 1, 0.5f}, {128, 128, 128, 255}},  // half-transparent white over black
  };
  auto* r = AddSprite("White", SpriteOf(rendertest::SolidImage(10, 10, kWhite)));
  // The cases share one renderer. The camera clears to black at each Draw, so a half transparent
  // tint does not build up on the colour of the case before.
  for (const Case& c : cases) {
    r->SetColor(c.tint);
    const Color32 got = Draw()->GetPixel(50, 100);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
  }
}

TEST_F(SpriteRendererTest, SlicedModeKeepsBordersAndStretchesTheMiddle) {
  // 30 x 30 pixels: a 10-pixel blue frame around a red centre, stretched to 6 x 3 units (60 x 30 pixels).
  std::vector<Color32> pixels;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) pixels.push_back(x < 10 || x >= 20 || y < 10 || y >= 20 ? kBlue : kRed);
  auto image = engine::Image::FromPixels(30, 30, pixels, "frame");
  // The last argument gives the four borders in image pixels, which leaves a middle of 10 x 10.
  auto sprite = engine::Sprite::Create("frame", image, {0, 0, 30, 30}, {0.5f, 0.5f}, 10, {10, 10, 10, 10});
  auto* r = AddSprite("Frame", sprite);
  r->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // The size is in world units: 6 x 3 at ten pixels per unit gives 60 x 30 pixels. The borders
  // take 20 of the 60 columns, so the middle grows from 10 to 40 and covers x 30..69.
  r->SetSize({6, 3});
  const auto drawn = Draw();
  // Drawn over x 20..79, y 85..114.
  EXPECT_EQ(drawn->GetPixel(25, 100), kBlue) << "left border keeps 10 pixels";
  // Plain stretching would double the widths and make the left border reach x = 39, so this pixel
  // would be blue.
  EXPECT_EQ(drawn->GetPixel(31, 100), kRed) << "centre starts after the border";
  EXPECT_EQ(drawn->GetPixel(68, 100), kRed) << "centre is stretched";
  EXPECT_EQ(drawn->GetPixel(71, 100), kBlue) << "right border keeps 10 pixels";
  EXPECT_EQ(drawn->GetPixel(50, 87), kBlue);
  EXPECT_EQ(drawn->GetPixel(19, 100), kBlack);
  EXPECT_EQ(drawn->GetPixel(80, 100), kBlack);
}

TEST_F(SpriteRendererTest, OnlyEnabledRenderersInActiveObjectsDraw) {
  auto* r = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  // The renderer's switch and the object's are tried one after the other, each turned back on
  // before the next, so each black result has one cause.
  r->SetEnabled(false);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
  r->SetEnabled(true);
  r->gameObject()->SetActive(false);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
  r->gameObject()->SetActive(true);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kRed);
  engine::GameObject::Destroy(r->gameObject());
  // The frame lets the engine carry out the destruction before the next Draw. From here on r must
  // not be used.
  engine.RunFrame();
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
  // The render system must not hold on to a renderer that is gone, or the next Draw would follow a
  // dangling pointer.
  EXPECT_TRUE(render.SortedRenderers().empty());
}

TEST_F(SpriteRendererTest, CullingMaskSelectsObjectLayers) {
  auto* r = AddSprite("Cat", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  r->gameObject()->SetLayer(8);
  // Bit n of the mask stands for layer n. This mask has all bits set except bit 8, so just the
  // sprite's layer is left out.
  camera->SetCullingMask(~(1 << 8));
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
  // A renderer on a masked layer is not counted at all, unlike one that merely lies outside the
  // view.
  EXPECT_EQ(render.lastRenderedCount(), 0);
  camera->SetCullingMask(1 << 8);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kRed);
}

TEST_F(SpriteRendererTest, SpriteOutsideTheViewIsNotDrawn) {
  // The target is 100 pixels wide at ten per unit, so the view reaches 5 units to each side. This
  // sprite spans 39.5 to 40.5.
  AddSprite("Far", SpriteOf(rendertest::SolidImage(10, 10, kRed)), {40, 0, 0});
  Draw();
  // The count includes a renderer that passed the layer mask even when it is out of view. The draw
  // calls below show that it cost no drawing.
  EXPECT_EQ(render.lastRenderedCount(), 1);
  EXPECT_EQ(target->drawCalls(), 1) << "only the camera's clear";
}

// Which of two overlapping sprites (red made first, blue second) ends on top.
struct SortCase {
  const char* name;
  std::string redLayer;
  int redOrder;
  std::string blueLayer;
  int blueOrder;
  // The group fields count only when this is set; the other cases leave them empty or zero.
  bool redInGroup;
  std::string groupLayer;
  int groupOrder;
  Color32 winner;
};

class SpriteSortingTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSortingTest, LayerGroupAndOrderDecideWhatIsOnTop) {
  const SortCase& c = GetParam();
  // Stays null when the case has no group, and red then remains without a parent.
  engine::Transform* parent = nullptr;
  if (c.redInGroup) {
    auto* groupObject = engine::GameObject::Create("Group");
    auto* group = groupObject->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName(c.groupLayer);
    group->SetSortingOrder(c.groupOrder);
    parent = groupObject->transform();
  }
  auto* red = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  // The group object stays at the origin, so the new parent does not move red away from blue.
  if (parent) red->transform()->SetParent(parent);
  red->SetSortingLayerName(c.redLayer);
  red->SetSortingOrder(c.redOrder);
  auto* blue = AddSprite("Blue", SpriteOf(rendertest::SolidImage(10, 10, kBlue)));
  blue->SetSortingLayerName(c.blueLayer);
  blue->SetSortingOrder(c.blueOrder);
  EXPECT_EQ(Draw()->GetPixel(50, 100), c.winner) << c.name;
  const auto sorted = render.SortedRenderers();
  ASSERT_EQ(sorted.size(), 2u);
  // The list runs from back to front, so the last renderer is the one on top. This ties the sorted
  // list to the pixel just checked.
  EXPECT_EQ(sorted.back(), c.winner == kRed ? static_cast<engine::Renderer*>(red) : blue) << c.name;
}

// In the group cases the group's values compete with blue and the member's do not. Red with order
// 100 in a group of order 0 loses to blue's 1, while red with order 0 in a group of order 5 beats
// blue's 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSortingTest,
    ::testing::Values(
        SortCase{"higher order wins", "Default", 1, "Default", 0, false, "", 0, kRed},
        SortCase{"ties go to the later one", "Default", 0, "Default", 0, false, "", 0, kBlue},
        SortCase{"later layer beats any order", "Object", -100, "Platform", 100, false, "", 0, kRed},
        SortCase{"background is behind default", "BackGround", 100, "Default", 0, false, "", 0, kBlue},
        SortCase{"dragged objects over resting ones", "Object_Drag", 0, "Object", 50, false, "", 0, kRed},
        SortCase{"unknown layer counts as default", "NoSuchLayer", 1, "Default", 0, false, "", 0, kRed},
        SortCase{"group order lifts its members", "Default", 0, "Default", 3, true, "Default", 5, kRed},
        SortCase{"member order stays inside the group", "Default", 100, "Default", 1, true, "Default", 0,
                 kBlue},
        SortCase{"group layer counts, not the member's", "MainUI", 0, "Default", 0, true, "BackGround", 0,
                 kBlue}),
    [](const auto& info) {
      // gtest accepts just letters, digits and underscores in these names, and they must differ
      // within the suite. "higher order wins" becomes higher_order_wins. The cast is needed
      // because isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(SpriteRendererTest, MembersOfAGroupSortAmongThemselves) {
  auto* groupObject = engine::GameObject::Create("Group");
  groupObject->AddComponent<engine::SortingGroup>();
  // Front is made first, and a tie would go to the later sprite. Red can therefore win only
  // through its higher order inside the group.
  auto* front = AddSprite("Front", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  auto* back = AddSprite("Back", SpriteOf(rendertest::SolidImage(10, 10, kBlue)));
  front->transform()->SetParent(groupObject->transform());
  back->transform()->SetParent(groupObject->transform());
  front->SetSortingOrder(2);
  back->SetSortingOrder(1);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kRed);
}

TEST_F(SpriteRendererTest, UnknownSortingLayerIsLoggedOnce) {
  test::ConsoleLines lines;
  auto* r = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  // The capture is already running, so the line is caught whether it is written when the name is
  // set or while drawing.
  r->SetSortingLayerName("Typo");
  Draw();
  Draw();
  // Counts just the lines that quote the name, so other messages do not disturb the result. Two
  // draws must still give one line.
  int count = 0;
  for (const auto& l : lines.lines())
    if (l.text.find("\"Typo\"") != std::string::npos) ++count;
  EXPECT_EQ(count, 1);
}

TEST_F(SpriteRendererTest, SpriteWithoutImageOrSpriteDrawsNothing) {
  test::ConsoleLines lines;
  // Without an image there is no sprite, and the log has to name the one that failed.
  EXPECT_EQ(engine::Sprite::Create("ghost", nullptr), nullptr);
  EXPECT_TRUE(lines.Contains("ghost"));
  // A renderer may have no sprite yet. It must be passed over quietly, leaving the black
  // background.
  AddSprite("Empty", nullptr);
  EXPECT_EQ(Draw()->GetPixel(50, 100), kBlack);
}

TEST(SpriteTest, BadRegionAndPixelsPerUnitAreRepairedWithALogLine) {
  test::ConsoleLines lines;
  auto image = rendertest::SolidImage(8, 4, kRed);
  // The region starts at x = 4 and would end at 14, but the image is 8 wide, so it is cut to
  // columns 4..7. Zero pixels per unit would mean dividing by zero when sizes are converted, so
  // the default takes its place.
  auto sprite = engine::Sprite::Create("wide", image, {4, 0, 10, 4}, {0.5f, 0.5f}, 0);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), (engine::RectInt{4, 0, 4, 4}));
  EXPECT_EQ(sprite->pixelsPerUnit(), engine::Sprite::kDefaultPixelsPerUnit);
  // One line for each of the two repairs.
  EXPECT_EQ(lines.lines().size(), 2u);
}

}  // namespace
