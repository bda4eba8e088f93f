#include "content/screen/DpiViewFit.h"

#include <utility>

#include "engine/core/Transform.h"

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

void DpiViewFit::AdjustView(float cameraSize, float width, float height) {
  if (engine::Camera* view = camera.Get()) view->SetOrthographicSize(cameraSize);
  SetDrawnSize(backGround.Get(), {width, height});
  SetDrawnSize(backMask.Get(), {width, height});
}
