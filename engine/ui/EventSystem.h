#pragma once
// Turns the pointer (the mouse on the desktop, the finger on a phone) into
// events for the objects under it, once per frame before Update:
//   press:    enter, then pointer down to the object under it or the nearest
//             parent that handles it (else the nearest click handler becomes
//             the pressed object), and the nearest drag handler is noted;
//   move:     enter and exit as it crosses objects; once it has moved
//             pixelDragThreshold pixels from the press, begin drag, then drag
//             every frame it moves (the pressed object gets pointer up and
//             loses the click if the drag went to another object);
//   release:  pointer up to the pressed object, click if it is released over
//             the same click handler and no drag took over, else drop on the
//             object under it; end drag; exit.
// What is under the pointer comes from every enabled ray-caster (the
// interface's and the play field's), sorted nearest first (RaycastAll), so
// a button over the play field takes the touch and the world behind it
// does not. Positions are screen pixels, origin lower-left, y up.
//
// The current event system is the first one enabled; the engine runs it
// with UpdateCurrent() each frame before Update.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::EventSystems {

class EventSystem : public Component {
 public:
  ~EventSystem() override;

  static EventSystem* current();
  // Runs the current event system's frame (nothing when there is none).
  static void UpdateCurrent();
  // Screen pixels (y up) of a window point (logical pixels, y down) and back.
  static Vector2 ScreenPointFromWindow(Vector2 windowPoint);
  static Vector2 WindowPointFromScreen(Vector2 screenPoint);
  // Whether the current event system's pointer is over an interface graphic this frame.
  static bool IsPointerOverUI();
  // Whether an interface graphic that takes touches lies at a screen point (y up), asked afresh.
  static bool IsScreenPointOverUI(Vector2 screenPoint);

  // Reads the pointer and sends this frame's events.
  void Process();

  // Every hit under the pointer, nearest first.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The nearest hit under the pointer this frame (invalid when nothing or the pointer is up).
  const RaycastResult& currentRaycast() const { return pointer_.pointerCurrentRaycast(); }
  // The pointer over any object a ray-caster found this frame.
  bool IsPointerOverGameObject() const { return currentRaycast().isValid(); }
  const PointerEventData& pointerEventData() const { return pointer_; }

  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Moves the selection (deselect to the old object, select to the new one).
  void SetSelectedGameObject(GameObject* selected);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPress(GameObject* over);
  void ProcessMove(GameObject* over);
  void ProcessDrag();
  void ProcessRelease(GameObject* over);
  void HandlePointerExitAndEnter(GameObject* newEnter);
  void ExitAll();
  void DeselectIfSelectionChanged(GameObject* over);

  static inline std::vector<EventSystem*> systems_;

  PointerEventData pointer_{this};
  std::vector<RaycastResult> results_;
  bool pressed_ = false;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  int pixelDragThreshold_ = 10;
};

}  // namespace engine::EventSystems
