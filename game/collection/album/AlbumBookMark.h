#pragma once
// One book of the album popup (the album or the decoration book): three
// physical pages made from the book's page element, turned by the page
// turner over as many content pages as the stage has cats for (eight a
// page). Books are built once and reused; opening the popup only re-reads
// ownership and marks. A shown book sits at the origin in front, a hidden
// one far off screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/album/BookPageElement.h"
#include "game/collection/album/PageTurnReuse.h"

class AlbumBookMark : public engine::Component {
 public:
  static constexpr int CONTENT_PAGE_NUM = 3;
  static constexpr engine::Vector2 HIDE_POS{10000, 0};

  engine::Ref<PageTurnReuse> PageTurn;
  engine::Ref<engine::RectTransform> RectTransformBook;
  int totalPages = 0;
  std::vector<engine::Ref<BookPageElement>> pages;

  // Builds the three pages (once) for the current stage's cats.
  virtual void Setup();
  // Re-reads the cells of every page.
  virtual void ShowBook();
  virtual void Show();
  virtual void Hide();
  virtual void TurnToPage(int page);
  bool IsShow() const { return isShow_; }
  bool IsBuilt() const { return !pages.empty(); }
  int CurrentPage() const;

 protected:
  virtual std::string PageTemplate() const = 0;

 private:
  bool isShow_ = false;
};
