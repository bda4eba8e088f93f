#pragma once
// The play field's touch ray-caster. It sits on a camera object and tells the
// event system which 2D colliders lie under the pointer: the pointer's
// screen point (pixels, origin lower-left, y up, as PointerEventData carries
// it) is turned into a world point by the camera, and every collider there
// whose object layer is in the event mask (and that the camera draws) is
// reported, topmost first (see Physics2D for what topmost means). The event
// system puts the interface's hits before these, so a button over the field
// takes the touch, and then sends the world object pointer down, drag, up
// and click as it does for interface elements.
//
// One finger at a time: while the event system's pointer holds a world object
// (pressed or dragged, until it is released), a pointer with another id finds
// nothing here, so a second touch cannot grab a second object.

#include <vector>

#include "engine/ui/BaseRaycaster.h"

namespace engine::EventSystems {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  static constexpr int kEverything = -1;

  // One bit per object layer (bit n for layer n); everything by default.
  int eventMask() const { return eventMask_; }
  void SetEventMask(int mask) { eventMask_ = mask; }
  // The layers actually searched: the event mask and what the camera draws.
  int finalEventMask() const;

  // The camera on its object, else the main camera.
  Camera* eventCamera() const override;
  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;

 private:
  // Whether another pointer of the event system holds a world object now.
  bool HeldByAnotherPointer(const PointerEventData& eventData) const;

  int eventMask_ = kEverything;
};

}  // namespace engine::EventSystems
