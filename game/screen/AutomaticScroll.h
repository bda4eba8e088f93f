#pragma once
// Pages a scroll view by its children: a drag longer than Limit pixels
// turns one page (towards the drag), a shorter one snaps back, each glide
// taking a quarter of a second. It starts on the last page.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine::UI {
class ScrollRect;
}

class AutomaticScroll : public engine::Component,
                        public engine::EventSystems::IBeginDragHandler,
                        public engine::EventSystems::IEndDragHandler {
 public:
  static constexpr float duration = 0.25f;

  engine::Ref<engine::UI::ScrollRect> ScrollRect;
  float Limit = 50;  // pixels
  int ChildCount = 0;
  float Segmentation = 0;
  int NowPage = 0;
  float BeginDragPosX = 0;
  float BeginDragPosY = 0;

  void ReturnToFirstPage();
  void ReturnToLastPage();

  void OnBeginDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(engine::EventSystems::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  // Turns the page by the drag along one axis and glides there.
  void Settle(float moved, int axis);
};
