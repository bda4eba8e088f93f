#pragma once
// Keeps an effect the same size on screen however far the view zooms out:
// each time it becomes active it scales itself by the current camera size
// over the camera size the effects were made for.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ParticleCheckCamera : public engine::Component {
 public:
  engine::Vector3 DefaultSize = engine::Vector3::One();
  float DefaultCameraSize = 0;

  // The scale for a camera size (the remembered scale when either size is unknown).
  engine::Vector3 ScaleFor(float cameraSize) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool remembered_ = false;
};
