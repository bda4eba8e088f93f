#pragma once
// The state of one pointer as the event system follows it from press to
// release: where it is and was pressed (screen pixels, origin lower-left,
// y up, the same screen points the camera converts), how far it moved this
// frame, which objects it entered, pressed and drags, whether a drag has
// begun, and what the ray-casters found under it now and at the press.
// Handlers of interface and world objects receive the same record.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::EventSystems {

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  using BaseEventData::BaseEventData;

  int pointerId() const { return pointerId_; }
  void SetPointerId(int id) { pointerId_ = id; }
  Vector2 position() const { return position_; }
  void SetPosition(Vector2 p) { position_ = p; }
  // Movement since the last frame.
  Vector2 delta() const { return delta_; }
  void SetDelta(Vector2 d) { delta_ = d; }
  Vector2 pressPosition() const { return pressPosition_; }
  void SetPressPosition(Vector2 p) { pressPosition_ = p; }
  InputButton button() const { return button_; }
  void SetButton(InputButton b) { button_ = b; }
  bool dragging() const { return dragging_; }
  void SetDragging(bool d) { dragging_ = d; }
  // Still a click if released now (false once a drag took over).
  bool eligibleForClick() const { return eligibleForClick_; }
  void SetEligibleForClick(bool e) { eligibleForClick_ = e; }
  // False lets a drag begin at the first movement (sliders ask for it).
  bool useDragThreshold() const { return useDragThreshold_; }
  void SetUseDragThreshold(bool u) { useDragThreshold_ = u; }
  int clickCount() const { return clickCount_; }
  void SetClickCount(int c) { clickCount_ = c; }
  float clickTime() const { return clickTime_; }
  void SetClickTime(float t) { clickTime_ = t; }

  // The object the pointer is over (the one that got the enter event).
  GameObject* pointerEnter() const { return pointerEnter_.Get(); }
  void SetPointerEnter(GameObject* go) { pointerEnter_ = go; }
  // The object that handled the press (receives up and click).
  GameObject* pointerPress() const { return pointerPress_.Get(); }
  void SetPointerPress(GameObject* go);
  // The object that handled the previous press.
  GameObject* lastPress() const { return lastPress_.Get(); }
  // The object actually under the pointer at the press, handler or not.
  GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
  void SetRawPointerPress(GameObject* go) { rawPointerPress_ = go; }
  // The object receiving the drag events.
  GameObject* pointerDrag() const { return pointerDrag_.Get(); }
  void SetPointerDrag(GameObject* go) { pointerDrag_ = go; }
  const RaycastResult& pointerCurrentRaycast() const { return currentRaycast_; }
  void SetPointerCurrentRaycast(const RaycastResult& r) { currentRaycast_ = r; }
  const RaycastResult& pointerPressRaycast() const { return pressRaycast_; }
  void SetPointerPressRaycast(const RaycastResult& r) { pressRaycast_ = r; }
  // The objects the pointer is inside (the entered object and its parents), alive ones only.
  std::vector<GameObject*> hovered() const;

  // The cameras of the ray-casters that found the current and the pressed object (nullptr for a screen
  // canvas).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta_.x != 0 || delta_.y != 0; }

 private:
  friend class EventSystem;

  int pointerId_ = 0;
  Vector2 position_{};
  Vector2 delta_{};
  Vector2 pressPosition_{};
  InputButton button_ = InputButton::Left;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool useDragThreshold_ = true;
  int clickCount_ = 0;
  float clickTime_ = 0;
  Ref<GameObject> pointerEnter_;
  Ref<GameObject> pointerPress_;
  Ref<GameObject> lastPress_;
  Ref<GameObject> rawPointerPress_;
  Ref<GameObject> pointerDrag_;
  RaycastResult currentRaycast_;
  RaycastResult pressRaycast_;
  std::vector<Ref<GameObject>> hovered_;
};

}  // namespace engine::EventSystems
