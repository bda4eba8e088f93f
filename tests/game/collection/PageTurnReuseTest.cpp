// The album's page turner: three physical pages reused for any number of
// content pages, neighbours that wrap around at the ends (never an index
// outside the book), turning that stops at the ends, and drags that turn a
// page fully on release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/album/BookPageElement.h"
#include "game/collection/album/PageTurnReuse.h"
#include "support/HeadlessEngine.h"

namespace {

class PageTurnReuseTest : public ::testing::Test {
 protected:
  // A turner over `pages` content pages with three physical pages that record what they are handed.
  PageTurnReuse* Book(int pages) {
    auto* object = engine::GameObject::Create("Book");
    turner = object->AddComponent<PageTurnReuse>();
    turner->LimitTotalX = 400;
    turner->SetTotalPages(pages);
    shown.assign(3, -1);
    handed.clear();
    for (int i = 0; i < 3; ++i)
      turner->AddPage(nullptr, [this, i](int content) {
        shown[static_cast<std::size_t>(i)] = content;
        handed.push_back(content);
      });
    return turner;
  }
  // What the physical pages show: the current, the next behind it, the previous edge-on before it.
  int Current() const { return shown[static_cast<std::size_t>(turner->NowPage)]; }
  int Next() const { return shown[static_cast<std::size_t>(turner->NextIndex())]; }
  int Previous() const { return shown[static_cast<std::size_t>(turner->PreviousIndex())]; }

  engine::Engine engine{test::HeadlessConfig()};
  PageTurnReuse* turner = nullptr;
  std::vector<int> shown;
  std::vector<int> handed;
};

TEST_F(PageTurnReuseTest, TheFirstPageWrapsItsPreviousNeighbourToTheLastPage) {
  Book(5);
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Next(), 1);
  EXPECT_EQ(Previous(), 4);
  EXPECT_FLOAT_EQ(turner->PageAngle(turner->PreviousIndex()), 90);  // edge-on, unseen
  EXPECT_FLOAT_EQ(turner->PageAngle(turner->NowPage), 0);
}

TEST_F(PageTurnReuseTest, TurningGoesThroughEveryPageAndStopsAtTheEnds) {
  Book(5);
  for (int page = 1; page <= 4; ++page) {
    turner->TurnToNext();
    EXPECT_EQ(turner->currPage, page);
    EXPECT_EQ(Current(), page);
  }
  EXPECT_EQ(Next(), 0);  // the last page's next neighbour wraps to the first
  const int physical = turner->NowPage;
  turner->TurnToNext();  // forward from the last page does nothing
  EXPECT_EQ(turner->currPage, 4);
  EXPECT_EQ(turner->NowPage, physical);
  for (int page = 3; page >= 0; --page) turner->TurnToPrevious();
  EXPECT_EQ(turner->currPage, 0);
  turner->TurnToPrevious();  // back from the first page does nothing
  EXPECT_EQ(turner->currPage, 0);
  EXPECT_EQ(Current(), 0);
}

TEST_F(PageTurnReuseTest, TurnToPageWrapsOutOfRangePages) {
  Book(5);
  struct Case {
    int asked, shown;
  };
  for (const Case c : {Case{-1, 4}, Case{5, 0}, Case{7, 2}, Case{-6, 4}, Case{3, 3}}) {
    turner->TurnToPage(c.asked);
    EXPECT_EQ(turner->currPage, c.shown) << c.asked;
    EXPECT_EQ(Current(), c.shown) << c.asked;
  }
}

TEST_F(PageTurnReuseTest, BooksOfAnySizeHandOnlyPagesTheyHave) {
  for (const int pages : {1, 2, 3, 6}) {
    SCOPED_TRACE(pages);
    Book(pages);
    turner->TurnToPage(-1);
    turner->TurnToNext();
    turner->TurnToPrevious();
    ASSERT_FALSE(handed.empty());
    for (const int content : handed) {
      EXPECT_GE(content, 0);
      EXPECT_LT(content, pages);
    }
  }
  Book(0);
  turner->TurnToPage(2);
  turner->TurnToNext();
  EXPECT_TRUE(handed.empty());  // an empty book hands out nothing
  EXPECT_EQ(turner->currPage, 0);
}

TEST_F(PageTurnReuseTest, ADragEitherWayTurnsAFullPageOnRelease) {
  Book(5);
  turner->DragStart(600);
  turner->Dragging(500);  // a quarter of the full swing to the left
  EXPECT_EQ(turner->PageNowState, ePageNowState::DragPage);
  EXPECT_NEAR(turner->PageAngle(turner->NowPage), 22.5f, 0.01f);
  turner->DragEnd(590);  // released after a short way: still a whole turn
  EXPECT_EQ(turner->PageNowState, ePageNowState::Turnning);
  test::RunFrames(engine, 20);
  EXPECT_EQ(turner->currPage, 1);
  EXPECT_EQ(turner->PageNowState, ePageNowState::Idle);

  turner->DragStart(100);
  turner->Dragging(300);
  turner->DragEnd(300);
  test::RunFrames(engine, 20);
  EXPECT_EQ(turner->currPage, 0);
}

TEST_F(PageTurnReuseTest, ADragBackFromTheFirstPageTurnsNothing) {
  Book(5);
  turner->DragStart(100);
  turner->Dragging(400);
  EXPECT_FLOAT_EQ(turner->PageAngle(turner->PreviousIndex()), 90);
  turner->DragEnd(400);
  EXPECT_EQ(turner->PageNowState, ePageNowState::Idle);
  EXPECT_EQ(turner->currPage, 0);
}

TEST_F(PageTurnReuseTest, OnlyTheShownPageIsDrawnAtRestAndADragBringsUpTheOneBehind) {
  auto* object = engine::GameObject::Create("Book");
  turner = object->AddComponent<PageTurnReuse>();
  turner->LimitTotalX = 400;
  turner->SetTotalPages(5);
  std::vector<engine::GameObject*> pages;
  for (int i = 0; i < 3; ++i) {
    auto* page = engine::GameObject::Create("Page" + std::to_string(i));
    page->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 600});
    pages.push_back(page);
    turner->AddPage(page->GetComponent<engine::RectTransform>(), {});
  }
  const auto drawn = [&] {
    std::vector<bool> active;
    for (const engine::GameObject* page : pages) active.push_back(page->activeSelf());
    return active;
  };
  const auto only = [&](int index) {
    std::vector<bool> active(3, false);
    active[static_cast<std::size_t>(index)] = true;
    return active;
  };
  // At rest the next page lies wholly under the shown one and the previous one is edge-on: neither is
  // drawn (so neither decodes its pictures).
  EXPECT_EQ(drawn(), only(turner->NowPage));
  turner->DragStart(600);
  turner->Dragging(500);
  EXPECT_TRUE(pages[static_cast<std::size_t>(turner->NextIndex())]->activeSelf());
  EXPECT_TRUE(pages[static_cast<std::size_t>(turner->NowPage)]->activeSelf());
  turner->DragEnd(500);
  test::RunFrames(engine, 20);
  EXPECT_EQ(turner->currPage, 1);
  EXPECT_EQ(drawn(), only(turner->NowPage));
  turner->TurnToPage(-1);  // the arrows jump without a drag
  EXPECT_EQ(drawn(), only(turner->NowPage));
}

TEST(BookPagesTest, PagesAndCellsForAnyCatCount) {
  struct Case {
    std::size_t cats;
    int pages;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{40, 5}, Case{41, 6}})
    EXPECT_EQ(BookPageElement::PageCount(c.cats), c.pages) << c.cats;
  const std::vector<std::string> cats = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  EXPECT_EQ(BookPageElement::CatAt(cats, 0, 0), "a");
  EXPECT_EQ(BookPageElement::CatAt(cats, 1, 1), "j");
  EXPECT_EQ(BookPageElement::CatAt(cats, 1, 2), "");   // past the last cat of a short page
  EXPECT_EQ(BookPageElement::CatAt(cats, 4, 0), "");   // a page the stage does not fill
  EXPECT_EQ(BookPageElement::CatAt(cats, -1, 0), "");  // no page before the first
  EXPECT_EQ(BookPageElement::CatAt(cats, 0, 8), "");   // eight cells a page
}

}  // namespace
