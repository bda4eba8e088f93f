// Paging a scroll view by its children: a drag beyond the limit turns one
// page towards it, a shorter one snaps back, and the view starts on the
// last page.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/screen/AutomaticScroll.h"
#include "support/HeadlessEngine.h"

namespace {

class AutomaticScrollTest : public ::testing::Test {
 protected:
  AutomaticScrollTest() {
    engine.world().RegisterScene(0, "Main", {});
    engine.world().LoadScene(0);
    engine.RunFrame();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* view = engine::GameObject::Create("View", canvas->transform());
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
    engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->SetSizeDelta({900, 200});
    for (int i = 0; i < 3; ++i)
      engine::GameObject::Create("Page", content->transform())->AddComponent<engine::RectTransform>();
    scroll = view->AddComponent<engine::UI::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(view->GetComponent<engine::RectTransform>());
    scroll->SetVertical(false);
    pager = view->AddComponent<AutomaticScroll>();
    pager->ScrollRect = scroll;
    pager->Limit = 50;
    engine.RunFrame();
  }

  // A drag from x 500 by dx pixels, then the glide.
  void Drag(float dx) {
    engine::EventSystems::PointerEventData data;
    data.SetPosition({500, 300});
    pager->OnBeginDrag(data);
    data.SetPosition({500 + dx, 310});
    pager->OnEndDrag(data);
    test::RunFrames(engine, 20);
  }

  engine::Engine engine{test::HeadlessConfig()};
  engine::UI::ScrollRect* scroll = nullptr;
  AutomaticScroll* pager = nullptr;
};

TEST_F(AutomaticScrollTest, ALongDragTurnsOnePageAndAShortOneSnapsBack) {
  EXPECT_EQ(pager->ChildCount, 3);
  EXPECT_FLOAT_EQ(pager->Segmentation, 0.5f);
  EXPECT_EQ(pager->NowPage, 2);

  Drag(120);  // towards the previous page
  EXPECT_EQ(pager->NowPage, 1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3);

  Drag(30);  // too short: back to the same page
  EXPECT_EQ(pager->NowPage, 1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3);

  Drag(-120);
  Drag(-120);  // already on the last page
  EXPECT_EQ(pager->NowPage, 2);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3);

  pager->ReturnToFirstPage();
  EXPECT_EQ(pager->NowPage, 0);
}

}  // namespace
