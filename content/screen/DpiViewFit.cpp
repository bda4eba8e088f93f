#include "content/screen/DpiViewFit.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

// A sprite is only drawn at a given size in the sliced mode; in the simple
// mode it keeps its own size whatever was set.
void SetDrawnSize(engine::SpriteRenderer* renderer, engine::Vector2 size) {
  if (renderer == nullptr) return;
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetSize(size);
}

}  // namespace

DpiViewFit::DpiViewFit(engine::Ref<engine::Camera> camera, engine::Ref<engine::SpriteRenderer> backGround,
                       engine::Ref<engine::SpriteRenderer> backMask, engine::Ref<engine::SpriteRenderer> wood)
    : camera(std::move(camera)),
      backGround(std::move(backGround)),
      backMask(std::move(backMask)),
      wood(std::move(wood)) {}

void DpiViewFit::UpdateValue(const AdjustValue& value) {
  AdjustView(value.CameraSize, value.BackSize.x, value.BackSize.y);
  if (engine::SpriteRenderer* floor = wood.Get()) {
    // The floor keeps its depth; the fitting only places it in the plane.
    const engine::Vector3 old = floor->transform()->localPosition();
    floor->transform()->SetLocalPosition({value.WoodLocPosition.x, value.WoodLocPosition.y, old.z});
    SetDrawnSize(floor, value.WoodSize);
  }
}

void DpiViewFit::AdjustView(float size, float width, float height) {
  fitted = true;
  cameraSize = size;
  backSize = {width, height};
  ApplyView();
}

void DpiViewFit::SetBottomCover(float share) {
  if (!(share >= 0 && share <= MaxBottomCover)) {
    OVLog::WarnFormat("DpiViewFit.SetBottomCover: share {0} of the screen is outside 0..{1}, using 0", share,
                      MaxBottomCover);
    share = 0;
  }
  if (share == bottomCover) return;
  bottomCover = share;
  if (fitted) ApplyView();
}

void DpiViewFit::ApplyView() {
  const float zoom = 1 / (1 - bottomCover);
  if (engine::Camera* view = camera.Get()) {
    const float size = cameraSize * zoom;
    view->SetOrthographicSize(size);
    // Lowered by as much as the view grew, so its top edge stays put. Only this fit's own shift is
    // replaced, so the camera is not moved at all while no strip is covered.
    const float lowered = size - cameraSize;
    if (lowered != cameraLowered) {
      engine::Transform* eye = view->transform();
      const engine::Vector3 at = eye->localPosition();
      eye->SetLocalPosition({at.x, at.y + cameraLowered - lowered, at.z});
      cameraLowered = lowered;
    }
  }
  SetDrawnSize(backGround.Get(), backSize * zoom);
  SetDrawnSize(backMask.Get(), backSize * zoom);
}
