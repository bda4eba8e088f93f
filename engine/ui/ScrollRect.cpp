/*
 * Scrolls a content rectangle by changing its anchored position inside a view. UpdateBounds
 * measures both in the view's space and caches the result, which CalculateOffset turns into the
 * correction needed at the edges, so the bounds must be fresh before an offset is asked for.
 * Dragging places the content directly, while LateUpdate samples its speed. Once released,
 * LateUpdate springs or glides it and then reports any change to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::UI {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far an over-stretched content is let go past the edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result approaches the view's size without reaching it: in a view of 100, a pull of 100
  // gives about 35 and a pull of 1000 about 85.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards the target (the elastic pull-back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below valid when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for the positive steps used
  // here.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    // Output equals target here, so the speed becomes zero. The division needs a non-zero dt,
    // which LateUpdate checks before calling.
    velocity = (output - target) / dt;
  }
  return output;
}

bool SameRect(const Rect& a, const Rect& b) { return a == b; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void ScrollRect::EnsureLayout() const {
  if (RectTransform* c = content_.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(c);
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content_.Get();
  viewBounds_ = view ? view->rect() : Rect{};
  if (!view || !c) {
    contentBounds_ = {};
    return;
  }
  const auto corners = c->GetWorldCorners();
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const Vector3& corner : corners) {
    // Measuring in the view's space takes in any scale or turn between content and view, and makes
    // the two rectangles directly comparable.
    const Vector3 p = view->transform()->InverseTransformPoint(corner);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  Rect bounds{minX, minY, maxX - minX, maxY - minY};
  // A content smaller than the view counts as the view's size, placed by its pivot.
  const Vector2 pivot = c->pivot();
  if (bounds.width < viewBounds_.width) {
    // For a view 400 high, a content of 100 with pivot y 1 has an excess of 300, all added below,
    // so its top stays put. Pivot 0 would add it all above.
    const float excess = viewBounds_.width - bounds.width;
    bounds.x -= excess * pivot.x;
    bounds.width = viewBounds_.width;
  }
  if (bounds.height < viewBounds_.height) {
    const float excess = viewBounds_.height - bounds.height;
    bounds.y -= excess * pivot.y;
    bounds.height = viewBounds_.height;
  }
  contentBounds_ = bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  // The offset is the correction to add after moving by delta. With a view from 0 to 400 and
  // content from -600 to 400, a delta of -50 leaves the top at 350, so the vertical offset is 50.
  // Axes that do not scroll stay at zero.
  Vector2 offset{};
  if (movementType_ == MovementType::Unrestricted) return offset;
  const bool axes[2] = {horizontal_, vertical_};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float min = Min(contentBounds_, a) + At(delta, a);
    const float max = Max(contentBounds_, a) + At(delta, a);
    // Horizontally the left edge leads; vertically the top edge (lists start at their top).
    if (a == 0) {
      if (min > Min(viewBounds_, a))
        At(offset, a) = Min(viewBounds_, a) - min;
      else if (max < Max(viewBounds_, a))
        At(offset, a) = Max(viewBounds_, a) - max;
    } else {
      if (max < Max(viewBounds_, a))
        At(offset, a) = Max(viewBounds_, a) - max;
      else if (min > Min(viewBounds_, a))
        At(offset, a) = Min(viewBounds_, a) - min;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // An axis that is switched off keeps its present value, whatever the caller computed for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    c->SetAnchoredPosition(position);
    // The cached bounds describe the old place once the content has moved.
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  const float content = Size(contentBounds_, axis), view = Size(viewBounds_, axis);
  // With nothing hidden the division below would be by zero or nearly so; the answer is then just
  // one end or the other.
  if (content <= view + 0.0001f) return Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1.0f : 0.0f;
  // With a view of 400 starting at 0 and content of 1000, a content bottom at -600 gives 600 / 600
  // = 1, the top of a list; a bottom at 0 gives 0.
  return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / (content - view);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOnAxis(value.x, 0);
  SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  // Content that has just been filled needs its layout settled first, or the hidden length would
  // come from its old size.
  EnsureLayout();
  UpdateBounds();
  const float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
  // The inverse of NormalizedOnAxis: value 1 with 600 hidden and a view starting at 0 wants the
  // content's lower edge at -600. The content then moves by the difference from its present edge.
  const float wantedMin = Min(viewBounds_, axis) - value * hidden;
  Vector2 position = c->anchoredPosition();
  const float next = At(position, axis) + wantedMin - Min(contentBounds_, axis);
  if (std::fabs(At(position, axis) - next) > 0.01f) {
    At(position, axis) = next;
    c->SetAnchoredPosition(position);
    // Leftover speed would carry the content away from the place just set.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  // A press stops a gliding content at once, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left || !isActiveAndEnabled())
    return;
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  pointerStartLocal_ = {};
  // The start point is kept in the view's space, because the content's own space moves along with
  // the drag.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(), nullptr,
                                                           pointerStartLocal_);
  contentStartPosition_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(EventSystems::PointerEventData& eventData) {
  if (!dragging_ || eventData.button() != EventSystems::PointerEventData::InputButton::Left ||
      !isActiveAndEnabled())
    return;
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(), nullptr,
                                                                local))
    return;
  UpdateBounds();
  // The position is worked out from the start of the drag rather than added up per event, so
  // rounding and edge corrections do not accumulate.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // Keep the content inside the view; an elastic view lets some of the overshoot through.
  const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
  position = position + offset;
  // The offset has already brought the content back to the edge; subtracting the rubber amount
  // lets part of the pull show again. In a view of 100, a pull of 100 past the edge ends about 35
  // past it.
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  // The speed is left alone, so LateUpdate can carry on the glide from it.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  // Unscaled time keeps the list moving while game time is slowed or stopped.
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Without elapsed time nothing moves, and the divisions by dt below are avoided.
  if (dt > 0) {
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType_ == MovementType::Elastic && At(offset, a) != 0) {
          float speed = At(velocity_, a);
          At(position, a) =
              SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, elasticity_, dt);
          // Speeds under one unit per second count as rest, so the motion ends instead of creeping
          // on.
          if (std::fabs(speed) < 1) speed = 0;
          At(velocity_, a) = speed;
        } else if (inertia_) {
          // Raising the rate to dt makes the slowdown independent of frame rate: at a rate of 0.1,
          // one second leaves a tenth of the speed however many frames it takes.
          At(velocity_, a) *= std::pow(decelerationRate_, dt);
          if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
          At(position, a) += At(velocity_, a) * dt;
        } else {
          At(velocity_, a) = 0;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        // The glide may have passed an edge, so the new position is checked again before it is
        // written.
        offset = CalculateOffset(position - c->anchoredPosition());
        position = position + offset;
      }
      SetContentAnchoredPosition(position);
    }
    // A speed needs an earlier position to compare with, so the first pass yields none.
    if (dragging_ && inertia_ && hasPrev_) {
      const Vector2 moved = c->anchoredPosition() - prevPosition_;
      const Vector2 newVelocity{moved.x / dt, moved.y / dt};
      // Blending evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the new
      // speed, and one of 0.1 s or longer takes it whole.
      const float k = std::min(1.0f, dt * 10);
      velocity_ = velocity_ + (newVelocity - velocity_) * k;
    }
  }
  const Vector2 position = c->anchoredPosition();
  if (!hasPrev_ || !SameRect(viewBounds_, prevViewBounds_) || !SameRect(contentBounds_, prevContentBounds_) ||
      position != prevPosition_) {
    // The first pass only records a starting state; listeners hear of changes after that.
    const bool first = !hasPrev_;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    hasPrev_ = true;
    // The state is stored before the call, so a listener that moves the content is noticed as a
    // new change in the next pass.
    if (!first) onValueChanged_.Invoke(normalizedPosition());
  }
}

}  // namespace engine::UI
