#pragma once
// Turns the pages of a book that has any number of content pages with three
// physical page objects. The page on top shows the current content page, the
// one behind it the next and the one before it (turned edge-on, so unseen)
// the previous; after every turn the three are handed their content again.
// Both the physical index and the content index wrap around, so a book of
// one or two pages still fills all three objects, and a neighbour of the
// first or last page shows the page at the other end (never an index out of
// range). Turning itself stops at the ends: a drag has no page to turn
// forward from the last page or back from the first.
//
// A drag in either direction turns the page fully on release (no distance
// threshold). A page turned by an angle is drawn narrowed about its hinge
// (its x scale is the cosine of the angle), which is how a page turned about
// the vertical axis looks from the front. The page behind the shown one is
// not drawn while the book is at rest (it is wholly covered); a drag brings
// it into view, so its pictures decode only when it can be seen.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/album/ePageNowState.h"

class PageTurnReuse : public engine::Component,
                      public engine::EventSystems::IBeginDragHandler,
                      public engine::EventSystems::IDragHandler,
                      public engine::EventSystems::IEndDragHandler {
 public:
  static constexpr float DEFAULT_X = -1e8f;
  static constexpr float TURN_DURATION = 0.25f;

  using Refresh = std::function<void(int contentPage)>;
  struct PageEntry {
    engine::Ref<engine::RectTransform> rect;
    Refresh refresh;
  };

  // Drag distance (canvas units) of a full turn.
  float LimitTotalX = 600;
  // 0: pages turn to the left (forward is a drag to the left); 1: to the right.
  int NextPageDirect = 0;
  engine::Ref<engine::RectTransform> RectTransformRoot;

  int NowPage = 0;
  int totalPages = 0;
  int currPage = 0;
  float OnDownX = DEFAULT_X;
  float OnUpX = DEFAULT_X;
  ePageNowState PageNowState = ePageNowState::Idle;
  std::vector<PageEntry> kvp;

  // Adds a physical page (behind the others, hinged on the book's spine).
  void AddPage(engine::RectTransform* rect, Refresh refresh);
  // Shows content page n (wrapped into the book: -1 is the last page).
  void TurnToPage(int n);
  // One page forward / back, within the book's ends.
  void TurnToNext();
  void TurnToPrevious();
  void SetTotalPages(int pages);

  // The pointer's x in canvas units at drag start, while dragging and on release.
  void DragStart(float x);
  void Dragging(float x);
  void DragEnd(float x);

  void OnBeginDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(engine::EventSystems::PointerEventData& eventData) override;

  // The content index n wrapped into 0 .. totalPages - 1 (0 for an empty book).
  int WrapContent(int n) const;
  bool IsLastPage() const { return currPage >= totalPages - 1; }
  // The turn angle (degrees about the vertical axis) of physical page i.
  float PageAngle(int i) const;
  int NextIndex() const { return WrapPhysical(NowPage + 1); }
  int PreviousIndex() const { return WrapPhysical(NowPage - 1); }

 private:
  void EnterIdle();
  void Turn(bool forward);
  int WrapPhysical(int n) const;
  void SetAngle(int i, float degrees);
  // Whether physical page i lies under the shown page (and so is not drawn).
  void SetCovered(int i, bool covered);
  void ShowIfSeen(int i);
  float PointerX(const engine::EventSystems::PointerEventData& eventData) const;
  bool TurnsLeft() const { return NextPageDirect == 0; }

  std::vector<float> angles_;
  std::vector<bool> covered_;
  engine::Tween turning_;
};
