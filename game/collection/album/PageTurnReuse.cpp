#include "game/collection/album/PageTurnReuse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace {

// A page turned this far shows nothing.
constexpr float kEdgeOn = 89.9f;

int Wrap(int n, int count) { return count <= 0 ? 0 : ((n % count) + count) % count; }

}  // namespace

int PageTurnReuse::WrapContent(int n) const { return Wrap(n, totalPages); }

int PageTurnReuse::WrapPhysical(int n) const { return Wrap(n, static_cast<int>(kvp.size())); }

float PageTurnReuse::PageAngle(int i) const {
  return i >= 0 && i < static_cast<int>(angles_.size()) ? angles_[static_cast<std::size_t>(i)] : 0.0f;
}

void PageTurnReuse::SetAngle(int i, float degrees) {
  if (i < 0 || i >= static_cast<int>(kvp.size())) return;
  angles_[static_cast<std::size_t>(i)] = degrees;
  if (engine::RectTransform* rect = kvp[static_cast<std::size_t>(i)].rect.Get()) {
    const float width = std::max(0.0f, std::cos(degrees * std::numbers::pi_v<float> / 180.0f));
    rect->transform()->SetLocalScale({width, 1, 1});
  }
  ShowIfSeen(i);
}

void PageTurnReuse::SetCovered(int i, bool covered) {
  if (i < 0 || i >= static_cast<int>(kvp.size())) return;
  covered_[static_cast<std::size_t>(i)] = covered;
  ShowIfSeen(i);
}

void PageTurnReuse::ShowIfSeen(int i) {
  const auto at = static_cast<std::size_t>(i);
  // A page turned edge-on is out of sight and must not take the touches meant for the page below; a
  // page lying under the shown one is out of sight too, and drawing it would decode its pictures.
  if (engine::RectTransform* rect = kvp[at].rect.Get())
    rect->gameObject()->SetActive(angles_[at] < kEdgeOn && !covered_[at]);
}

void PageTurnReuse::SetTotalPages(int pages) {
  totalPages = std::max(0, pages);
  currPage = WrapContent(currPage);
}

void PageTurnReuse::AddPage(engine::RectTransform* rect, Refresh refresh) {
  kvp.push_back({rect, std::move(refresh)});
  angles_.push_back(0);
  covered_.push_back(false);
  if (rect) {
    if (engine::RectTransform* root = RectTransformRoot.Get())
      rect->transform()->SetParent(root->transform(), false);
    const float half = rect->sizeDelta().x / 2;
    rect->SetPivot(TurnsLeft() ? engine::Vector2{0, 0.5f} : engine::Vector2{1, 0.5f});
    rect->SetAnchoredPosition({TurnsLeft() ? -half : half, 0});
    rect->SetAsFirstSibling();
  }
  EnterIdle();
}

void PageTurnReuse::EnterIdle() {
  turning_.Kill();
  PageNowState = ePageNowState::Idle;
  OnDownX = DEFAULT_X;
  OnUpX = DEFAULT_X;
  if (kvp.empty() || totalPages <= 0) return;
  NowPage = WrapPhysical(NowPage);
  const auto show = [this](int index, int content, float angle, bool toFront) {
    PageEntry& page = kvp[static_cast<std::size_t>(index)];
    // The page behind the shown one stays out of sight until a drag lifts the shown page.
    covered_[static_cast<std::size_t>(index)] = !toFront;
    SetAngle(index, angle);
    if (engine::RectTransform* rect = page.rect.Get()) {
      if (toFront)
        rect->SetAsLastSibling();
      else
        rect->SetAsFirstSibling();
    }
    if (page.refresh) page.refresh(WrapContent(content));
  };
  // Back to front: the next page, the current one, then the previous one edge-on above it. With fewer
  // than three objects the current page is handed out last, so it is what shows.
  if (kvp.size() >= 3) {
    show(NextIndex(), currPage + 1, 0, false);
    show(NowPage, currPage, 0, true);
    show(PreviousIndex(), currPage - 1, 90, true);
  } else {
    if (kvp.size() == 2) show(NextIndex(), currPage + 1, 0, false);
    show(NowPage, currPage, 0, true);
  }
}

void PageTurnReuse::TurnToPage(int n) {
  currPage = WrapContent(n);
  NowPage = 0;
  EnterIdle();
}

void PageTurnReuse::TurnToNext() {
  if (totalPages <= 0 || IsLastPage()) return;
  ++currPage;
  NowPage = WrapPhysical(NowPage + 1);
  EnterIdle();
}

void PageTurnReuse::TurnToPrevious() {
  if (totalPages <= 0 || currPage <= 0) return;
  --currPage;
  NowPage = WrapPhysical(NowPage - 1);
  EnterIdle();
}

void PageTurnReuse::DragStart(float x) {
  if (PageNowState != ePageNowState::Idle) return;
  OnDownX = x;
  PageNowState = ePageNowState::DragPage;
  SetCovered(NextIndex(), false);
}

void PageTurnReuse::Dragging(float x) {
  if (PageNowState != ePageNowState::DragPage || kvp.size() < 3) return;
  const float rate = std::clamp(std::abs(x - OnDownX) / std::max(LimitTotalX, 1.0f), 0.0f, 1.0f);
  const float angle = 90 * rate;
  const bool towardNext = TurnsLeft() ? x <= OnDownX : x >= OnDownX;
  if (towardNext) {
    if (IsLastPage()) return;
    SetAngle(NowPage, angle);
    SetAngle(PreviousIndex(), 90);
  } else {
    if (currPage <= 0) return;
    SetAngle(PreviousIndex(), 90 - angle);
    SetAngle(NowPage, 0);
  }
}

void PageTurnReuse::DragEnd(float x) {
  if (PageNowState != ePageNowState::DragPage) return;
  OnUpX = x;
  PageNowState = ePageNowState::Turnning;
  const bool towardNext = TurnsLeft() ? OnDownX >= OnUpX : OnDownX <= OnUpX;
  if (towardNext && !IsLastPage() && totalPages > 0) {
    Turn(true);
  } else if (!towardNext && currPage > 0) {
    Turn(false);
  } else {
    EnterIdle();
  }
}

void PageTurnReuse::Turn(bool forward) {
  const int index = forward ? NowPage : PreviousIndex();
  const float end = forward ? 90.0f : 0.0f;
  if (kvp.size() < 3) {
    forward ? TurnToNext() : TurnToPrevious();
    return;
  }
  engine::Ref<PageTurnReuse> self = this;
  turning_ = engine::Tweens::To([self, index] { return self ? self->PageAngle(index) : 0.0f; },
                                [self, index](float angle) {
                                  if (self) self->SetAngle(index, angle);
                                },
                                end, TURN_DURATION)
                 .SetTarget(this)
                 .OnComplete([self, forward] {
                   if (!self) return;
                   self->turning_ = {};
                   forward ? self->TurnToNext() : self->TurnToPrevious();
                 });
}

float PageTurnReuse::PointerX(const engine::EventSystems::PointerEventData& eventData) const {
  // Distances are compared in screen pixels; LimitTotalX is set for the reference canvas, which the
  // pointer's pixels follow closely enough for a page's swing.
  return eventData.position().x;
}

void PageTurnReuse::OnBeginDrag(engine::EventSystems::PointerEventData& eventData) {
  DragStart(PointerX(eventData));
}

void PageTurnReuse::OnDrag(engine::EventSystems::PointerEventData& eventData) {
  Dragging(PointerX(eventData));
}

void PageTurnReuse::OnEndDrag(engine::EventSystems::PointerEventData& eventData) {
  DragEnd(PointerX(eventData));
}
