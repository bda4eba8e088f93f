#pragma once
// Applies the view part of a screen fitting to the play-field scenery: the
// camera's orthographic size, the drawn size of the background and of the
// mask laid over it, and the wooden floor's local position and drawn size.
// The game scene's controller owns one for the scenery it found, registers
// it with the screen-ratio system when it starts and unregisters it before
// it goes away. References are weak: a missing or destroyed one is skipped,
// so a scene torn down around it costs nothing.

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class DpiViewFit : public IDpiObserver {
 public:
  DpiViewFit() = default;
  DpiViewFit(engine::Ref<engine::Camera> camera, engine::Ref<engine::SpriteRenderer> backGround,
             engine::Ref<engine::SpriteRenderer> backMask, engine::Ref<engine::SpriteRenderer> wood);

  void UpdateValue(const AdjustValue& value) override;

  // The camera size and background size alone, without the floor (the
  // controller's own view adjustment uses it).
  void AdjustView(float cameraSize, float width, float height);

 private:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> backGround;
  engine::Ref<engine::SpriteRenderer> backMask;
  engine::Ref<engine::SpriteRenderer> wood;
};
