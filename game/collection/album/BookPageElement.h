#pragma once
// The shared part of one physical page of the album or the decoration book:
// the stage's cats in table order, the grid its eight cells sit in and the
// page dots. A page shows content page p as the cats 8p .. 8p + 7; a cell
// whose index falls past the last cat (a short last page, or a stage with
// fewer cats than the three physical pages hold) shows nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/album/MathPageDot.h"

class BookPageElement : public engine::Component {
 public:
  static constexpr int ItemNum = 8;

  engine::Ref<engine::RectTransform> RectTransformContent;
  engine::Ref<MathPageDot> MathPageDotThis;
  std::vector<std::string> catIdList;
  int totalPages = 0;
  int shownPage = -1;

  // Builds the cells the first time and shows content page p.
  void Setup(int page, int pages);
  // Shows another content page in the cells already made.
  void Refresh(int page);
  // Re-reads ownership and marks for the page shown.
  virtual void ShowOwnership() = 0;

  // The cat of cell `slot` on content page `page`, "" outside the list.
  static std::string CatAt(const std::vector<std::string>& cats, int page, int slot);
  // Pages needed for `count` cats at eight a page (0 for none).
  static int PageCount(std::size_t count);

 protected:
  virtual void MakeCells() = 0;
  virtual void SetCell(int slot, const std::string& id) = 0;
  virtual void AfterRefresh() {}
  virtual int CellCount() const = 0;
};
