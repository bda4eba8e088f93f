#pragma once
// Makes its object follow the finger: pressed, it starts following, and every
// drag event moves it to the pointer's point in the world (z = 0) as the main
// camera sees it, until the pointer is released. It needs a 2D collider on
// its object (or a child) for the play field's ray-caster to find it. The
// behaviour is a small state machine: Idle and Drag.

#include "engine/core/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "game/field/TouchNowState.h"
#include "game/field/TouchStateContext.h"

class TouchController : public engine::Component,
                        public engine::EventSystems::IPointerDownHandler,
                        public engine::EventSystems::IBeginDragHandler,
                        public engine::EventSystems::IDragHandler,
                        public engine::EventSystems::IEndDragHandler,
                        public engine::EventSystems::IPointerUpHandler {
 public:
  TouchNowState NowState() const { return nowState_; }
  // Idle or Drag; other values are ignored.
  void SetState(TouchNowState state);
  const TouchStateContext& TouchContext() const { return touchContext_; }

  void OnPointerDown(engine::EventSystems::PointerEventData& eventData) override;
  void OnBeginDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(engine::EventSystems::PointerEventData& eventData) override;
  void OnPointerUp(engine::EventSystems::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  TouchNowState nowState_ = TouchNowState::None;
  TouchStateContext touchContext_;
};
