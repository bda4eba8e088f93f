/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Each change
 * of the value goes through Set, which clamps, stores, redraws and then notifies. Pointer input
 * takes the same path: UpdateDrag turns the pointer position into a fraction, and
 * SetNormalizedValue turns that into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::UI {

namespace {
// Returns a reference, so callers can write the chosen component.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  // Set returns early if the value still fits, yet the fraction has moved: 5 in 0 to 10 is 0.5,
  // but in 0 to 20 it is 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  // NaN would pass through the clamp and never compare equal in Set, so it becomes the minimum.
  if (std::isnan(v)) v = minValue_;
  // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float clamped = std::clamp(v, lo, hi);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::Set(float input, bool sendCallback) {
  const float next = ClampValue(input);
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  // Invoked last, so listeners find the new value stored and drawn.
  if (sendCallback) onValueChanged_.Invoke(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without notifying listeners.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float fraction = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min{0, 0}, max{1, 1};
    auto* image = fill->gameObject()->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      // A filled image shows the fraction itself, so its anchors keep spanning the whole parent.
      image->SetFillAmount(fraction);
    } else if (reverse()) {
      // At 0.3 a reversed fill spans 0.7 to 1, a normal one 0 to 0.3.
      At(min, a) = 1 - fraction;
    } else {
      At(max, a) = fraction;
    }
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min{0, 0}, max{1, 1};
    // Equal anchors pin the handle to one point along the axis, while it stretches across the
    // other.
    At(min, a) = At(max, a) = reverse() ? 1 - fraction : fraction;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
  }
}

bool Slider::MayDrag(const EventSystems::PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() &&
         eventData.button() == EventSystems::PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const EventSystems::PointerEventData& eventData) {
  // Where the pointer is along the area the fill (or the handle) moves in.
  RectTransform* area = handleRect_ ? handleRect_->parentRect()
                        : fillRect_ ? fillRect_->parentRect()
                                    : nullptr;
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position(), nullptr, local))
    return;
  const Rect r = area->rect();
  const float length = axis() == 0 ? r.width : r.height;
  if (length <= 0) return;
  // Measured from the area's low edge: with x at -100 and a width of 200, a local x of -50 gives
  // 0.25, which a reversed slider turns into 0.75.
  const float along = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
  const float fraction = std::clamp(along, 0.0f, 1.0f);
  SetNormalizedValue(reverse() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(EventSystems::PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // The value jumps to the pointer on the press itself, before any drag.
  UpdateDrag(eventData);
}

void Slider::OnDrag(EventSystems::PointerEventData& eventData) {
  // Checked on each event, so a slider that stops being interactable mid-drag stops following the
  // pointer.
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

}  // namespace engine::UI
