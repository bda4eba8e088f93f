#include "game/collection/album/BookPageElement.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "game/field/GameSystem.h"

std::string BookPageElement::CatAt(const std::vector<std::string>& cats, int page, int slot) {
  if (page < 0 || slot < 0 || slot >= ItemNum) return "";
  const std::size_t index = static_cast<std::size_t>(page) * ItemNum + static_cast<std::size_t>(slot);
  return index < cats.size() ? cats[index] : "";
}

int BookPageElement::PageCount(std::size_t count) {
  return static_cast<int>((count + ItemNum - 1) / ItemNum);
}

void BookPageElement::Setup(int page, int pages) {
  catIdList = ResourceStation::LoadJson<CatTable>()->StageCatList(GameSystem::NowStage());
  totalPages = pages;
  if (CellCount() == 0) MakeCells();
  Refresh(page);
}

void BookPageElement::Refresh(int page) {
  shownPage = page;
  for (int slot = 0; slot < CellCount(); ++slot) SetCell(slot, CatAt(catIdList, page, slot));
  if (MathPageDot* dots = MathPageDotThis.Get()) dots->SetPageDot(totalPages, page);
  AfterRefresh();
}
