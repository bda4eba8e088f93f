/*
 * Checks where layout groups place the children of a 100 x 200 list and how large the groups ask
 * to be. A test adds a group to the list, creates rows in the order they should be laid out, and
 * reads each place through Placed, which runs the canvas update before measuring. Results are
 * measured from the list's upper-left corner with y down, so the expected numbers follow directly
 * from padding, spacing and sizes.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// A 100 x 200 list whose upper-left corner is at screen (50, 300).
class LayoutGroupTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    canvas = MakeCanvas();
    list = MakeRect("List", canvas->transform(), {100, 200});
  }

  // Children are laid out in sibling order, so the order of the calls is the order of the rows.
  RectTransform* Row(const std::string& name, Vector2 size) {
    return MakeRect(name, list->transform(), size);
  }

  // The child's rectangle measured from the list's upper-left corner, x right and y down.
  Rect Placed(RectTransform* child) {
    // Layout changes wait for the canvas update, so without this call the corners could still show
    // the old places.
    engine::Canvas::ForceUpdateCanvases();
    const auto c = child->GetWorldCorners();
    const auto l = list->GetWorldCorners();
    // Corner 0 is lower-left, 1 upper-left and 2 upper-right. World y points up, so the list's top
    // minus the child's top gives the distance down: a top at 290 under a list top at 300 gives
    // 10.
    return {c[1].x - l[1].x, l[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
  }

  engine::Canvas* canvas = nullptr;
  RectTransform* list = nullptr;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksRowsWithPaddingAndSpacing) {
  auto* group = list->gameObject()->AddComponent<engine::UI::VerticalLayoutGroup>();
  group->SetPadding({5, 5, 10, 0});
  group->SetSpacing(4);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  RectTransform* a = Row("a", {30, 20});
  RectTransform* b = Row("b", {30, 30});
  RectTransform* hidden = Row("hidden", {30, 50});
  // An inactive row and one that ignores layout take neither height nor spacing, so c follows b
  // directly.
  hidden->gameObject()->SetActive(false);
  RectTransform* c = Row("c", {30, 20});
  RectTransform* ignored = Row("ignored", {30, 50});
  ignored->gameObject()->AddComponent<engine::UI::LayoutElement>()->SetIgnoreLayout(true);

  // Widths are controlled and expanded to the inner width (100 - 5 - 5); heights are the rows' own.
  EXPECT_TRUE(uitest::RectNear(Placed(a), {5, 10, 90, 20}));
  // Padding 10, row a 20 and spacing 4 put b at 34; b's 30 and another 4 put c at 68.
  EXPECT_TRUE(uitest::RectNear(Placed(b), {5, 34, 90, 30}));
  EXPECT_TRUE(uitest::RectNear(Placed(c), {5, 68, 90, 20}));
  // 10 + 20 + 4 + 30 + 4 + 20 = 88, without the hidden and ignored rows.
  EXPECT_FLOAT_EQ(group->preferredHeight(), 88);
}

TEST_F(LayoutGroupTest, ControlledHeightsComeFromLayoutElementsAndCentredAlignmentCentresTheBlock) {
  auto* group = list->gameObject()->AddComponent<engine::UI::VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildControlWidth(false);
  group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // Height control keeps its default, on, so the 999 gives way to the preferred 50. Width control
  // is off, so the 40 stays and the row starts at (100 - 40) / 2 = 30.
  RectTransform* a = Row("a", {40, 999});
  a->gameObject()->AddComponent<engine::UI::LayoutElement>()->SetPreferredHeight(50);
  RectTransform* b = Row("b", {60, 999});
  b->gameObject()->AddComponent<engine::UI::LayoutElement>()->SetPreferredHeight(30);
  // 80 of 200 used: the block starts 60 down; each row is centred across.
  EXPECT_TRUE(uitest::RectNear(Placed(a), {30, 60, 40, 50}));
  EXPECT_TRUE(uitest::RectNear(Placed(b), {20, 110, 60, 30}));
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSpareRoomWhenForcedToExpand) {
  auto* group = list->gameObject()->AddComponent<engine::UI::HorizontalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetChildControlHeight(false);
  group->SetChildControlWidth(true);
  RectTransform* a = Row("a", {10, 20});
  a->gameObject()->AddComponent<engine::UI::LayoutElement>()->SetPreferredWidth(20);
  RectTransform* b = Row("b", {10, 20});
  // The preferred widths 20 and 40 leave 40 of 100. Each child gets 20 more, so they become 40 and
  // 60 wide and fill the list.
  b->gameObject()->AddComponent<engine::UI::LayoutElement>()->SetPreferredWidth(40);
  // 40 spare units, one share each.
  EXPECT_TRUE(uitest::RectNear(Placed(a), {0, 0, 40, 20}));
  EXPECT_TRUE(uitest::RectNear(Placed(b), {40, 0, 60, 20}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
  auto* grid = list->gameObject()->AddComponent<engine::UI::GridLayoutGroup>();
  grid->SetCellSize({30, 20});
  grid->SetSpacing({5, 5});
  grid->SetConstraint(engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  // The cell size replaces each child's own 1 x 1.
  for (int i = 0; i < 5; ++i) cells.push_back(Row("cell" + std::to_string(i), {1, 1}));
  const std::vector<Rect> expected = {
      {0, 0, 30, 20}, {35, 0, 30, 20}, {70, 0, 30, 20}, {0, 25, 30, 20}, {35, 25, 30, 20}};
  for (std::size_t i = 0; i < cells.size(); ++i)
    EXPECT_TRUE(uitest::RectNear(Placed(cells[i]), expected[i])) << i;
  // Three columns need 3 * 30 + 2 * 5 = 100. Five cells need two rows, 2 * 20 + 5 = 45, the second
  // row counting in full though it is not filled.
  EXPECT_EQ(grid->PreferredSize(), (Vector2{100, 45}));
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllowsFromTheLowerRight) {
  auto* grid = list->gameObject()->AddComponent<engine::UI::GridLayoutGroup>();
  grid->SetCellSize({40, 20});
  // The start corner sets the order in which cells are filled, here leftwards and then up; the 80
  // x 40 block itself stays at the list's upper left.
  grid->SetStartCorner(engine::UI::GridLayoutGroup::Corner::LowerRight);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(Row("cell" + std::to_string(i), {1, 1}));
  // Two 40-wide columns fit in 100; counted from the lower right of a two-by-two block.
  EXPECT_TRUE(uitest::RectNear(Placed(cells[0]), {40, 20, 40, 20}));
  EXPECT_TRUE(uitest::RectNear(Placed(cells[1]), {0, 20, 40, 20}));
  EXPECT_TRUE(uitest::RectNear(Placed(cells[2]), {40, 0, 40, 20}));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListWithItsRows) {
  // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
  // where it is.
  list->SetPivot({0.5f, 1});
  auto* group = list->gameObject()->AddComponent<engine::UI::VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(10);
  list->gameObject()->AddComponent<engine::UI::ContentSizeFitter>()->SetVerticalFit(
      engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) Row("row" + std::to_string(i), {100, 50});
  engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_FLOAT_EQ(list->rect().height, 4 * 50 + 3 * 10);
  // Nothing asks for a rebuild of the list this time: adding the row must itself mark the layout
  // as out of date for the canvas update to pick up. The height grows from 230 to 290.
  Row("row4", {100, 50});
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(list->rect().height, 5 * 50 + 4 * 10);
}

}  // namespace
