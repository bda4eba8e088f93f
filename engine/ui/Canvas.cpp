/*
 * Keeps the shared list of enabled canvases and works out each one's scale, root and rect.
 * Whatever alters the list or a canvas's sorting also moves the shared change stamp, which
 * CanvasDrawOrder compares with the stamp it last built from to decide whether to rebuild its
 * lists. Scale comes from the top: a nested canvas asks its root, and a root asks its enabled
 * CanvasScaler before falling back on its own stored factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::~Canvas() {
  // The list holds raw pointers, so a canvas destroyed without being disabled first must still
  // leave it.
  std::erase(canvases_, this);
  ++changeStamp_;
}

Vector2 Canvas::screenSize() {
  if (screenOverride_) return *screenOverride_;
  return {static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
}

void Canvas::ForceUpdateCanvases() { UI::CanvasDrawOrder::UpdateLayout(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetSortingOrder(int order) {
  // Setting the same order again leaves the stamp alone, which spares a rebuild of the draw lists.
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  ++changeStamp_;
}

void Canvas::SetSortingLayerName(std::string name) {
  if (name == sortingLayerName_) return;
  sortingLayerName_ = std::move(name);
  ++changeStamp_;
}

void Canvas::SetOverrideSorting(bool value) {
  if (value == overrideSorting_) return;
  overrideSorting_ = value;
  ++changeStamp_;
}

int Canvas::sortingLayerValue() const {
  RenderSystem* render = RenderSystem::Current();
  return render ? render->sortingLayers().ValueOf(sortingLayerName_) : 0;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor() : scaleFactor_;
  }
  if (const auto* scaler = gameObject()->GetComponent<UI::CanvasScaler>();
      scaler && scaler->isActiveAndEnabled())
    return scaler->ComputeScaleFactor(screenSize());
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused along with zero and negatives; UpdateRootRect
  // divides by the factor.
  if (!(factor > 0)) {
    Console::LogWarning("Canvas " + gameObject()->Name() + ": scale factor " + std::to_string(factor) +
                        " ignored, it must be above 0");
    return;
  }
  scaleFactor_ = factor;
}

float Canvas::referencePixelsPerUnit() const {
  if (const auto* scaler = gameObject()->GetComponent<UI::CanvasScaler>();
      scaler && scaler->isActiveAndEnabled())
    return scaler->referencePixelsPerUnit();
  return referencePixelsPerUnit_;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    const Canvas* above = t->gameObject()->GetComponent<Canvas>();
    if (above && above->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    const Canvas* above = t->gameObject()->GetComponent<Canvas>();
    // The climb goes on past a match, so the last one found, the topmost, wins.
    if (above && above->enabled()) root = above;
  }
  return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const {
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float s = scaleFactor();
  const Vector2 screen = screenSize();
  // On a 1920 by 1080 screen with factor 2, the rect becomes 960 by 540 units, centred at (960,
  // 540) and scaled by 2.
  rt->DriveAsRoot({screen.x / s, screen.y / s}, {screen.x * 0.5f, screen.y * 0.5f, 0}, s);
}

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // Each enable takes a fresh stamp, so a canvas switched off and on again moves behind those it
  // ties with.
  stamp_ = ++nextStamp_;
  ++changeStamp_;
  if (std::find(canvases_.begin(), canvases_.end(), this) == canvases_.end()) canvases_.push_back(this);
}

void Canvas::OnDisable() {
  std::erase(canvases_, this);
  ++changeStamp_;
}

}  // namespace engine
