/*
 * Converts points between world and screen for an orthographic camera, and keeps the camera in the
 * render registry while it is enabled. Both conversions start from the same eye position and
 * pixelsPerUnit(), so each undoes the other. The static lookups read the registry's own list,
 * which is why they follow enabling order.
 */
#include "engine/render/Camera.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Camera* Camera::main() {
  const auto& cameras = RenderRegistry::cameras();
  for (Camera* c : cameras)
    if (c->mainTag_) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return RenderRegistry::cameras(); }

void Camera::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Console::LogError("Ignoring a screen size of " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

// A world torn down at once destroys its objects without disabling them first.
Camera::~Camera() { RenderRegistry::Remove(this); }

void Camera::OnEnable() { RenderRegistry::Add(this); }
void Camera::OnDisable() { RenderRegistry::Remove(this); }

void Camera::SetOrthographicSize(float size) {
  // Written as a negated comparison so that NaN is refused too; a size of zero would make
  // pixelsPerUnit() divide by zero.
  if (!(size > 0)) {
    Console::LogError("Ignoring an orthographic size of " + std::to_string(size) + " for the camera " +
                      (gameObject() ? gameObject()->Name() : std::string()));
    return;
  }
  orthographicSize_ = size;
}

Vector3 Camera::Eye() const { return transform() ? transform()->position() : Vector3{}; }

Rect Camera::worldView() const {
  const Vector3 eye = Eye();
  const float halfWidth = orthographicSize_ * aspect();
  return {eye.x - halfWidth, eye.y - orthographicSize_, 2 * halfWidth, 2 * orthographicSize_};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = Eye();
  const float ppu = pixelsPerUnit();
  // With a 540x960 screen and size 5 there are 96 pixels per unit, so screen point (270, 960) lies
  // 480 / 96 = 5 units above the eye.
  return {eye.x + (screen.x - 0.5f * static_cast<float>(pixelWidth())) / ppu,
          eye.y + (screen.y - 0.5f * static_cast<float>(pixelHeight())) / ppu, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = Eye();
  const float ppu = pixelsPerUnit();
  return {0.5f * static_cast<float>(pixelWidth()) + (world.x - eye.x) * ppu,
          0.5f * static_cast<float>(pixelHeight()) + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector2 Camera::WorldToTargetPoint(Vector3 world) const {
  const Vector3 screen = WorldToScreenPoint(world);
  // Flips y, since target rows grow downwards: at height 960, screen y 960 becomes row 0.
  return {screen.x, static_cast<float>(pixelHeight()) - screen.y};
}

}  // namespace engine
