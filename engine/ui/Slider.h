#pragma once
// A value between a minimum and a maximum (whole numbers if asked), shown
// by a fill rectangle that spans the value's fraction of its parent (or
// the fill amount of a filled fill image) and a handle placed at it. The
// player sets it by pressing or dragging inside the fill area while it is
// interactable; a non-interactable slider is a progress bar. Setting a
// value outside the range clamps it; onValueChanged hears each change.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::UI {

class Slider : public Selectable,
               public EventSystems::IDragHandler,
               public EventSystems::IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<void(float)>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(EventSystems::PointerEventData& eventData) override;
  void OnDrag(EventSystems::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  bool MayDrag(const EventSystems::PointerEventData& eventData) const;
  void UpdateDrag(const EventSystems::PointerEventData& eventData);
  int axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  }
  bool reverse() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Event<void(float)> onValueChanged_;
};

}  // namespace engine::UI
