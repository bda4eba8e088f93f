/*
 * Builds small canvas hierarchies and compares the list from CanvasDrawOrder::Build with the
 * expected painting order, in which later entries lie on top. Entries are identified by object
 * name, so names within a test must differ. Build is called again right after a change to the
 * scene, with no update step in between. The alpha test reads the value stored with each entry
 * instead of the names.
 */
#include "engine/ui/CanvasDrawOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"

namespace {

using engine::UI::CanvasDrawOrder;

class CanvasDrawOrderTest : public uitest::UIFixture {
 protected:
  static std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const auto& item : CanvasDrawOrder::Build()) names.push_back(item.graphic->gameObject()->Name());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(CanvasDrawOrderTest, CanvasesDrawBySortingOrderThenByTheMomentTheyWereEnabled) {
  // Sorting orders arrive as 2, 0, 1, 0. Low and LowToo tie at 0, and Low comes first because it
  // was enabled earlier.
  MakeImage("high", MakeCanvas("High", 2)->transform());
  MakeImage("low", MakeCanvas("Low", 0)->transform());
  MakeImage("middle", MakeCanvas("Middle", 1)->transform());
  MakeImage("low too", MakeCanvas("LowToo", 0)->transform());
  EXPECT_EQ(DrawnNames(), (Names{"low", "low too", "middle", "high"}));
}

TEST_F(CanvasDrawOrderTest, InsideACanvasParentsComeFirstAndSiblingsInOrder) {
  engine::Canvas* canvas = MakeCanvas();
  engine::UI::Image* panel = MakeImage("panel", canvas->transform());
  MakeImage("panel/a", panel->transform());
  engine::UI::Image* b = MakeImage("panel/b", panel->transform());
  MakeImage("panel/b/inner", b->transform());
  MakeImage("after", canvas->transform());
  EXPECT_EQ(DrawnNames(), (Names{"panel", "panel/a", "panel/b", "panel/b/inner", "after"}));

  // Showing a popup puts it last among its siblings: on top.
  panel->rectTransform()->SetAsLastSibling();
  // The whole subtree moves with the panel, so its descendants still follow it directly.
  EXPECT_EQ(DrawnNames(), (Names{"after", "panel", "panel/a", "panel/b", "panel/b/inner"}));
}

TEST_F(CanvasDrawOrderTest, NestedCanvasDrawsWithItsParentUnlessItOverridesSorting) {
  engine::Canvas* a = MakeCanvas("A", 0);
  MakeImage("a1", a->transform());
  auto* nested = MakeRect("Nested", a->transform())->gameObject()->AddComponent<engine::Canvas>();
  // The order has no effect until overriding is turned on: n1 stays at Nested's sibling place,
  // between a1 and a2. Once it counts, 5 puts Nested after B (3), and -1 puts it before A (0).
  nested->SetSortingOrder(5);
  MakeImage("n1", nested->transform());
  MakeImage("a2", a->transform());
  MakeImage("b1", MakeCanvas("B", 3)->transform());

  EXPECT_EQ(DrawnNames(), (Names{"a1", "n1", "a2", "b1"}));
  nested->SetOverrideSorting(true);
  EXPECT_EQ(DrawnNames(), (Names{"a1", "a2", "b1", "n1"}));
  nested->SetSortingOrder(-1);
  EXPECT_EQ(DrawnNames(), (Names{"n1", "a1", "a2", "b1"}));
}

TEST_F(CanvasDrawOrderTest, ALaterSortingLayerWinsOverAHigherOrder) {
  engine::RenderSystem render;
  engine::Canvas* ui = MakeCanvas("UI", 0);
  // The layer is compared before the order: "default" has order 10 against 0 and still comes
  // first.
  ui->SetSortingLayerName("MainUI");
  MakeImage("main ui", ui->transform());
  MakeImage("default", MakeCanvas("Default", 10)->transform());
  EXPECT_EQ(DrawnNames(), (Names{"default", "main ui"}));
}

TEST_F(CanvasDrawOrderTest, InactiveObjectsDisabledGraphicsAndDisabledCanvasesAreLeftOut) {
  engine::Canvas* canvas = MakeCanvas();
  MakeImage("shown", canvas->transform());
  engine::UI::Image* hiddenParent = MakeImage("hidden", canvas->transform());
  MakeImage("hidden/child", hiddenParent->transform());
  // Deactivating the parent also drops the child, whose own active flag is untouched.
  hiddenParent->gameObject()->SetActive(false);
  MakeImage("disabled", canvas->transform())->SetEnabled(false);
  engine::Canvas* off = MakeCanvas("Off", 1);
  MakeImage("off canvas", off->transform());
  off->SetEnabled(false);
  EXPECT_EQ(DrawnNames(), (Names{"shown"}));
}

TEST_F(CanvasDrawOrderTest, CanvasGroupsMultiplyTheirAlphaUnlessAGroupIgnoresItsParents) {
  engine::Canvas* canvas = MakeCanvas();
  engine::UI::Image* outer = MakeImage("outer", canvas->transform());
  outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  engine::UI::Image* inner = MakeImage("inner", outer->transform());
  inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  engine::UI::Image* alone = MakeImage("alone", outer->transform());
  auto* own = alone->gameObject()->AddComponent<engine::CanvasGroup>();
  own->SetAlpha(0.8f);
  own->SetIgnoreParentGroups(true);
  const auto items = CanvasDrawOrder::Build();
  // The size check is fatal because the lines below index into the list. Entries follow the
  // hierarchy: inner gets 0.5 * 0.5 = 0.25, while alone keeps 0.8 rather than 0.8 * 0.5 = 0.4.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(items[1].alpha, 0.25f);
  EXPECT_FLOAT_EQ(items[2].alpha, 0.8f);
}

}  // namespace
