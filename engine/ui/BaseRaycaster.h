#pragma once
// A source of hits for the event system: given a pointer, it lists the
// objects under it. The interface's GraphicRaycaster is one; the play
// field's camera ray-caster (colliders, with a layer mask) is another.
// Enabled ray-casters in active objects are listed here; the event system
// asks them all and sorts the hits (see EventSystem::RaycastAll): first by
// the ray-casters' priorities (screen canvases come before everything
// drawn by a camera), then by sorting layer, sorting order, depth and
// distance.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Camera;
}

namespace engine::EventSystems {

class PointerEventData;

class BaseRaycaster : public Component {
 public:
  ~BaseRaycaster() override;

  static const std::vector<BaseRaycaster*>& allRaycasters() { return raycasters_; }

  // Appends the hits under the pointer, nearest first.
  virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera whose view it casts through; nullptr for a screen canvas.
  virtual Camera* eventCamera() const { return nullptr; }
  // Higher priorities are nearer the viewer, whatever their hits' depths.
  virtual int sortOrderPriority() const;
  virtual int renderOrderPriority() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<BaseRaycaster*> raycasters_;
};

}  // namespace engine::EventSystems
