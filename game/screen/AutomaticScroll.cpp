/*
 * Makes a scroll rect come to rest on whole pages. Start counts the content's children as pages
 * and opens on the last one. A drag notes where it began, and its end compares the distance moved
 * with Limit, picks the page and tweens the scroll position there.
 */
#include "game/screen/AutomaticScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void AutomaticScroll::Start() {
  engine::UI::ScrollRect* scroll = ScrollRect.Get();
  const engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  // Counted once, here. With 5 pages Segmentation is 1 / 4 = 0.25, so page 3, counted from 0, sits
  // at 0.75.
  ChildCount = content ? static_cast<int>(content->transform()->childCount()) : 0;
  // One page has no second page to go to: every position is that page.
  Segmentation = ChildCount > 1 ? 1.0f / static_cast<float>(ChildCount - 1) : 0;
  ReturnToLastPage();
}

void AutomaticScroll::ReturnToFirstPage() {
  NowPage = 0;
  if (auto* scroll = ScrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

void AutomaticScroll::ReturnToLastPage() {
  NowPage = std::max(ChildCount - 1, 0);
  if (auto* scroll = ScrollRect.Get()) scroll->SetNormalizedPosition({1, 1});
}

void AutomaticScroll::OnBeginDrag(engine::EventSystems::PointerEventData& eventData) {
  BeginDragPosX = eventData.position().x;
  BeginDragPosY = eventData.position().y;
}

void AutomaticScroll::OnEndDrag(engine::EventSystems::PointerEventData& eventData) {
  engine::UI::ScrollRect* scroll = ScrollRect.Get();
  if (!scroll) return;
  if (scroll->horizontal()) Settle(eventData.position().x - BeginDragPosX, 0);
  if (scroll->vertical()) Settle(eventData.position().y - BeginDragPosY, 1);
}

void AutomaticScroll::Settle(float moved, int axis) {
  // A drag of Limit or less keeps the page, but the tween below still runs and pulls the content
  // back. Movement in the negative direction goes to the next page.
  if (std::fabs(moved) > Limit) {
    if (moved < 0)
      NowPage = std::min(NowPage + 1, std::max(ChildCount - 1, 0));
    else
      NowPage = std::max(NowPage - 1, 0);
  }
  engine::UI::ScrollRect* scroll = ScrollRect.Get();
  const float target = Segmentation * static_cast<float>(NowPage);
  // The tween outlives this call, so its lambdas hold a ref and test it before each use.
  engine::Ref<engine::UI::ScrollRect> ref = scroll;
  engine::Tweens::To(
      [ref, axis] {
        if (!ref) return 0.0f;
        return axis == 0 ? ref->horizontalNormalizedPosition() : ref->verticalNormalizedPosition();
      },
      [ref, axis](float value) {
        if (!ref) return;
        if (axis == 0)
          ref->SetHorizontalNormalizedPosition(value);
        else
          ref->SetVerticalNormalizedPosition(value);
      },
      target, duration)
      .SetTarget(scroll);
}
