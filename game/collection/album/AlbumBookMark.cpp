#include "game/collection/album/AlbumBookMark.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "game/field/GameSystem.h"

void AlbumBookMark::Setup() {
  if (IsBuilt()) return;
  PageTurnReuse* turner = PageTurn.Get();
  if (!turner) return;
  const auto cats = ResourceStation::LoadJson<CatTable>()->StageCatList(GameSystem::NowStage());
  totalPages = BookPageElement::PageCount(cats.size());
  turner->SetTotalPages(totalPages);
  engine::RectTransform* root = turner->RectTransformRoot.Get();
  for (int i = 0; i < CONTENT_PAGE_NUM; ++i) {
    auto* page =
        UIStation::LoadElement<BookPageElement>(PageTemplate(), root ? root->transform() : transform());
    if (!page) break;
    page->gameObject()->SetName(std::to_string(i));
    page->Setup(turner->WrapContent(i), totalPages);
    pages.push_back(page);
    engine::Ref<BookPageElement> ref = page;
    turner->AddPage(page->gameObject()->GetComponent<engine::RectTransform>(), [ref](int content) {
      if (ref) ref->Refresh(content);
    });
  }
}

void AlbumBookMark::ShowBook() {
  for (const auto& each : pages)
    if (BookPageElement* page = each.Get()) page->ShowOwnership();
}

void AlbumBookMark::Show() {
  isShow_ = true;
  Setup();
  if (engine::RectTransform* book = RectTransformBook.Get()) {
    book->SetAnchoredPosition({0, 0});
    book->SetAsLastSibling();
  }
  ShowBook();
}

void AlbumBookMark::Hide() {
  isShow_ = false;
  if (engine::RectTransform* book = RectTransformBook.Get()) book->SetAnchoredPosition(HIDE_POS);
}

void AlbumBookMark::TurnToPage(int page) {
  if (PageTurnReuse* turner = PageTurn.Get()) turner->TurnToPage(page);
}

int AlbumBookMark::CurrentPage() const {
  const PageTurnReuse* turner = PageTurn.Get();
  return turner ? turner->currPage : 0;
}
