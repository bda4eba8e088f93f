/*
 * Captures a base scale and a base camera size once, then derives the scale from that pair on
 * every enable, so repeated enables do not multiply up.
 */
#include "game/field/income/ParticleCheckCamera.h"

#include "content/screen/DpiRatioSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/field/GameSystem.h"

void ParticleCheckCamera::Awake() {
  if (remembered_) return;
  remembered_ = true;
  DefaultSize = transform()->localScale();
  DefaultCameraSize = DpiRatioSystem::Instance()->InitialCameraSize();
}

engine::Vector3 ParticleCheckCamera::ScaleFor(float cameraSize) const {
  // The negated comparisons also catch NaN, and they keep a zero base size out of the division.
  if (!(DefaultCameraSize > 0) || !(cameraSize > 0)) return DefaultSize;
  // With a base camera size of 5 and a current one of 10, the effect doubles its scale.
  return DefaultSize * (cameraSize / DefaultCameraSize);
}

void ParticleCheckCamera::OnEnable() {
  if (!remembered_) Awake();
  const float cameraSize = GameSystem::HasInstance()
                               ? GameSystem::Instance()->CameraSize()
                               : (engine::Camera::main() ? engine::Camera::main()->orthographicSize() : 0.0f);
  transform()->SetLocalScale(ScaleFor(cameraSize));
}
