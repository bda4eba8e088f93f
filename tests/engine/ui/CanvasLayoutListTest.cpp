// The canvas pass keeps what it visits between passes and rebuilds it when
// the hierarchy changes. Each test lays out once (so the kept list exists),
// changes the structure, lays out again and checks that the second pass
// sees the change: what is drawn, in which order, and where the pass put it
// (world positions read from the Transforms, which only the pass wrote).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::UI::CanvasDrawOrder;
using Names = std::vector<std::string>;

const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The canvas is 200 x 400 at scale 1, centred on screen (100, 200). Left and Right are 50 x 50 panels
// centred 50 to either side; each holds a 10 x 10 image at its centre. "hidden" starts inactive, 100 above
// the centre. A second canvas "Top" (sorting order 1) draws "top" at its centre.
class CanvasLayoutListTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    canvas = MakeCanvas();
    left = MakeRect("Left", canvas->transform(), {50, 50}, {-50, 0});
    right = MakeRect("Right", canvas->transform(), {50, 50}, {50, 0});
    item = MakeImage("item", left->transform(), {10, 10});
    other = MakeImage("other", right->transform(), {10, 10});
    hidden = MakeImage("hidden", canvas->transform(), {10, 10}, {0, 100});
    hidden->gameObject()->SetActive(false);
    top = MakeCanvas("Top", 1);
    topImage = MakeImage("top", top->transform(), {10, 10});
  }

  static Names DrawnNames() {
    Names names;
    for (const auto& item : CanvasDrawOrder::Build()) names.push_back(item.graphic->gameObject()->Name());
    return names;
  }

  // Where the last pass put an element's centre on screen.
  static Vector2 Placed(const engine::Component* c) {
    const engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
  }

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* left = nullptr;
  engine::RectTransform* right = nullptr;
  engine::UI::Image* item = nullptr;
  engine::UI::Image* other = nullptr;
  engine::UI::Image* hidden = nullptr;
  engine::Canvas* top = nullptr;
  engine::UI::Image* topImage = nullptr;
};

class StructureChangeTest;

struct StructureCase {
  const char* name;
  std::function<void(StructureChangeTest&)> change;
  Names drawn;
  std::function<const engine::Component*(StructureChangeTest&)> probe;  // an element to check the place of
  Vector2 placed;
};

void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.name; }

class StructureChangeTest : public CanvasLayoutListTest, public ::testing::WithParamInterface<StructureCase> {
 public:
  // The fixture's members, for the cases.
  engine::RectTransform* Left() const { return left; }
  engine::RectTransform* Right() const { return right; }
  engine::UI::Image* Item() const { return item; }
  engine::UI::Image* Other() const { return other; }
  engine::UI::Image* Hidden() const { return hidden; }
  engine::Canvas* Top() const { return top; }
  engine::UI::Image* TopImage() const { return topImage; }
  static void NewImage(const std::string& name, engine::Transform* parent, Vector2 position) {
    MakeImage(name, parent, {10, 10}, position);
  }
};

TEST_P(StructureChangeTest, TheNextPassSeesTheChange) {
  const StructureCase& c = GetParam();
  ASSERT_EQ(DrawnNames(), (Names{"item", "other", "top"}));
  ASSERT_NEAR(Placed(item).x, 50, 0.01f);
  c.change(*this);
  EXPECT_EQ(DrawnNames(), c.drawn);
  const engine::Component* probe = c.probe(*this);
  EXPECT_NEAR(Placed(probe).x, c.placed.x, 0.01f);
  EXPECT_NEAR(Placed(probe).y, c.placed.y, 0.01f);
  // Freed objects and components must not linger in what the pass keeps.
  engine::World::Current().FlushDestroyed();
  EXPECT_EQ(DrawnNames(), c.drawn);
}

using T = StructureChangeTest;
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureChangeTest,
    ::testing::Values(
        StructureCase{"reparented_keeping_local_values",
                      [](T& t) { t.Item()->transform()->SetParent(t.Right()->transform(), false); },
                      {"other", "item", "top"},
                      [](T& t) { return t.Item(); },
                      {150, 200}},
        StructureCase{"sibling_order",
                      [](T& t) { t.Left()->SetAsLastSibling(); },
                      {"other", "item", "top"},
                      [](T& t) { return t.Item(); },
                      {50, 200}},
        StructureCase{"deactivated",
                      [](T& t) { t.Item()->gameObject()->SetActive(false); },
                      {"other", "top"},
                      [](T& t) { return t.Other(); },
                      {150, 200}},
        StructureCase{"activated",
                      [](T& t) { t.Hidden()->gameObject()->SetActive(true); },
                      {"item", "other", "hidden", "top"},
                      [](T& t) { return t.Hidden(); },
                      {100, 300}},
        StructureCase{"graphic_added",
                      [](T& t) { t.Left()->gameObject()->AddComponent<engine::UI::Image>(); },
                      {"Left", "item", "other", "top"},
                      [](T& t) { return t.Left(); },
                      {50, 200}},
        StructureCase{"graphic_disabled",
                      [](T& t) { t.Other()->SetEnabled(false); },
                      {"item", "top"},
                      [](T& t) { return t.Item(); },
                      {50, 200}},
        StructureCase{"object_destroyed_in_the_same_frame",
                      [](T& t) { GameObject::Destroy(t.Left()->gameObject()); },
                      {"other", "top"},
                      [](T& t) { return t.Other(); },
                      {150, 200}},
        StructureCase{"component_destroyed",
                      [](T& t) {
                        engine::World::Current().Destroy(t.Other());
                        engine::World::Current().FlushDestroyed();
                      },
                      {"item", "top"},
                      [](T& t) { return t.Item(); },
                      {50, 200}},
        StructureCase{"canvas_disabled",
                      [](T& t) { t.Top()->SetEnabled(false); },
                      {"item", "other"},
                      [](T& t) { return t.Item(); },
                      {50, 200}},
        StructureCase{"canvas_sorting_order",
                      [](T& t) { t.Top()->SetSortingOrder(-1); },
                      {"top", "item", "other"},
                      [](T& t) { return t.TopImage(); },
                      {100, 200}},
        StructureCase{"child_created",
                      [](T& t) {
                        T::NewImage("new", t.Right()->transform(), {0, 20});
                      },
                      {"item", "other", "new", "top"},
                      [](T& t) { return t.Right(); },
                      {150, 200}},
        // A canvas moved under another canvas stops being a root and draws with it.
        StructureCase{"canvas_nested_under_another",
                      [](T& t) { t.Top()->transform()->SetParent(t.Left()->transform(), false); },
                      {"item", "top", "other"},
                      [](T& t) { return t.Item(); },
                      {50, 200}},
        // Changes under two canvases at once.
        StructureCase{"changes_under_both_canvases",
                      [](T& t) {
                        t.Item()->transform()->SetParent(t.Right()->transform(), false);
                        t.TopImage()->gameObject()->SetActive(false);
                      },
                      {"other", "item"},
                      [](T& t) { return t.Item(); },
                      {150, 200}}),
    [](const ::testing::TestParamInfo<StructureCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasLayoutListTest, AReEnabledCanvasIsLaidOutAgain) {
  ASSERT_EQ(DrawnNames(), (Names{"item", "other", "top"}));
  top->SetEnabled(false);
  EXPECT_EQ(DrawnNames(), (Names{"item", "other"}));
  // The screen grows while the canvas is off: only the other canvas follows it.
  engine::Camera::SetScreenSize(300, 400);
  CanvasDrawOrder::UpdateLayout();
  EXPECT_NEAR(Placed(item).x, 100, 0.01f);
  EXPECT_NEAR(Placed(topImage).x, 100, 0.01f);

  top->SetEnabled(true);
  EXPECT_EQ(DrawnNames(), (Names{"item", "other", "top"}));
  EXPECT_NEAR(Placed(topImage).x, 150, 0.01f);
  EXPECT_NEAR(Placed(topImage).y, 200, 0.01f);
}

// A pooled element: parked inactive outside every canvas, then placed under one and shown, later hidden and
// parked again.
TEST_F(CanvasLayoutListTest, AnElementComingFromOutsideTheCanvasesIsListedAndLaidOut) {
  GameObject* parking = GameObject::Create("PoolRoot");
  engine::UI::Image* pooled = MakeImage("pooled", parking->transform(), {10, 10});
  pooled->rectTransform()->SetAnchoredPosition({0, -100});
  pooled->gameObject()->SetActive(false);
  ASSERT_EQ(DrawnNames(), (Names{"item", "other", "top"}));

  pooled->transform()->SetParent(canvas->transform(), false);
  pooled->gameObject()->SetActive(true);
  EXPECT_EQ(DrawnNames(), (Names{"item", "other", "pooled", "top"}));
  EXPECT_NEAR(Placed(pooled).x, 100, 0.01f);
  EXPECT_NEAR(Placed(pooled).y, 100, 0.01f);

  pooled->gameObject()->SetActive(false);
  pooled->transform()->SetParent(parking->transform(), false);
  EXPECT_EQ(DrawnNames(), (Names{"item", "other", "top"}));
  // Objects outside the canvases come and go without disturbing the list.
  GameObject* sprite = GameObject::Create("WorldSprite", parking->transform());
  sprite->transform()->SetParent(nullptr);
  GameObject::Destroy(sprite);
  EXPECT_EQ(DrawnNames(), (Names{"item", "other", "top"}));
}

TEST_F(CanvasLayoutListTest, AComponentAddedAtRuntimeTakesPartInTheNextPass) {
  engine::RectTransform* list = MakeRect("List", canvas->transform(), {100, 200});
  engine::RectTransform* a = MakeRect("a", list->transform(), {30, 20});
  engine::RectTransform* b = MakeRect("b", list->transform(), {30, 30});
  CanvasDrawOrder::UpdateLayout();
  // Both centred on the list (screen centre) until a group places them.
  EXPECT_NEAR(Placed(b).y, 200, 0.01f);

  auto* group = list->gameObject()->AddComponent<engine::UI::VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  CanvasDrawOrder::UpdateLayout();
  // The list's top edge is at 300: a fills 300..280, b 280..250.
  EXPECT_NEAR(Placed(a).y, 290, 0.01f);
  EXPECT_NEAR(Placed(b).y, 265, 0.01f);
}

TEST_F(CanvasLayoutListTest, ALayoutGroupClosesAndReopensTheGapOfAToggledChild) {
  engine::RectTransform* list = MakeRect("List", canvas->transform(), {100, 200});
  auto* group = list->gameObject()->AddComponent<engine::UI::VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  MakeRect("a", list->transform(), {30, 20});
  engine::RectTransform* b = MakeRect("b", list->transform(), {30, 30});
  engine::RectTransform* c = MakeRect("c", list->transform(), {30, 20});
  CanvasDrawOrder::UpdateLayout();
  // From the top edge at 300: a 300..280, b 280..250, c 250..230.
  EXPECT_NEAR(Placed(c).y, 240, 0.01f);

  b->gameObject()->SetActive(false);
  CanvasDrawOrder::UpdateLayout();
  EXPECT_NEAR(Placed(c).y, 270, 0.01f);

  b->gameObject()->SetActive(true);
  CanvasDrawOrder::UpdateLayout();
  EXPECT_NEAR(Placed(b).y, 265, 0.01f);
  EXPECT_NEAR(Placed(c).y, 240, 0.01f);
}

TEST_F(CanvasLayoutListTest, AFittedTextFollowsItsTextFromPassToPass) {
  if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no test font";
  auto font = engine::Font::FromFile(kFontPath);
  ASSERT_NE(font, nullptr);
  engine::RectTransform* label = MakeRect("Label", canvas->transform(), {10, 40});
  auto* text = label->gameObject()->AddComponent<engine::UI::Text>();
  text->SetFont(font);
  text->SetFontSize(20);
  text->SetText("cat");
  label->gameObject()->AddComponent<engine::UI::ContentSizeFitter>()->SetHorizontalFit(
      engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  CanvasDrawOrder::UpdateLayout();
  const float shortWidth = label->sizeDelta().x;
  EXPECT_FLOAT_EQ(shortWidth, text->preferredWidth());

  text->SetText("many merged cats");
  CanvasDrawOrder::UpdateLayout();
  EXPECT_GT(label->sizeDelta().x, shortWidth);
  EXPECT_FLOAT_EQ(label->sizeDelta().x, text->preferredWidth());
}

}  // namespace
