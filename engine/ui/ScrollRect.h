#pragma once
// A scroll view: dragging inside it moves its content (horizontally,
// vertically or both) within the viewport, which defaults to its own
// rectangle. The content may not leave the viewport's edges: Clamped stops
// it at the edge, Elastic lets it stretch past with resistance and springs
// it back, Unrestricted lets it go. Released, the content coasts to a stop
// (inertia). The normalised position says where the view is on each axis:
// 0 = left or bottom, 1 = right or top (1 vertically is the top of a
// list). onValueChanged hears it whenever the content or view moves.
// Positions are the content's anchored position; time is unscaled.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class RectTransform;
}

namespace engine::UI {

class ScrollRect : public Component,
                   public EventSystems::IInitializePotentialDragHandler,
                   public EventSystems::IBeginDragHandler,
                   public EventSystems::IDragHandler,
                   public EventSystems::IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  // Seconds the elastic spring takes to pull the content back.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  // The fraction of speed kept after one second of coasting.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  Event<void(Vector2)>& onValueChanged() { return onValueChanged_; }

  Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
  // Stops the coasting.
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;
  void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
  void OnDrag(EventSystems::PointerEventData& eventData) override;
  void OnEndDrag(EventSystems::PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* viewRect() const;
  // The view's and the content's rectangles in the view's space (the content made at least as large as the
  // view).
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  float NormalizedOnAxis(int axis) const;
  void EnsureLayout() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStartLocal_{};
  Vector2 contentStartPosition_{};
  mutable Rect viewBounds_{};
  mutable Rect contentBounds_{};
  Rect prevViewBounds_{};
  Rect prevContentBounds_{};
  Vector2 prevPosition_{};
  bool hasPrev_ = false;
  Event<void(Vector2)> onValueChanged_;
};

}  // namespace engine::UI
