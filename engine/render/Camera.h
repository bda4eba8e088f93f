#pragma once
// An orthographic camera looking down the z axis from its object's position:
// it shows orthographicSize world units above and below its centre and as
// many to the sides as the aspect of what it draws into allows. It clears
// with its background colour (or keeps what earlier cameras drew), draws the
// renderers whose object layer is in its culling mask, and converts points
// between the world and the screen. The camera's own rotation is ignored.
//
// Screen points are in pixels of the screen with the origin at the lower-left
// corner and y up (z is the distance in front of the camera). The screen is
// the window's logical area (540 x 960 unless the window is opened with
// another size); while a camera draws into a target of another size (a
// screenshot), its pixel size is that target's.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  static constexpr int kEverything = -1;

  // The first enabled camera marked main, else the first enabled camera, else nullptr.
  static Camera* main();
  // Enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  static void SetScreenSize(int width, int height);
  static int screenWidth() { return screenWidth_; }
  static int screenHeight() { return screenHeight_; }

  ~Camera() override;

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // One bit per object layer (bit n for layer n).
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }
  // Cameras draw in increasing depth, so a higher one is drawn over a lower one.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Marks the camera the game calls main (the main-camera tag).
  bool mainTag() const { return mainTag_; }
  void SetMainTag(bool main) { mainTag_ = main; }

  int pixelWidth() const { return drawWidth_ > 0 ? drawWidth_ : screenWidth_; }
  int pixelHeight() const { return drawHeight_ > 0 ? drawHeight_ : screenHeight_; }
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
  // Pixels per world unit.
  float pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize_); }
  // The world area it shows (lower-left corner and size).
  Rect worldView() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Where a world point lands in the target pixels (origin top-left, y down) it draws into.
  Vector2 WorldToTargetPoint(Vector3 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  Vector3 Eye() const;

  static inline int screenWidth_ = 540;
  static inline int screenHeight_ = 960;

  float orthographicSize_ = 5;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  int cullingMask_ = kEverything;
  float depth_ = 0;
  bool mainTag_ = false;
  int drawWidth_ = 0;  // the target being drawn into, while a draw lasts
  int drawHeight_ = 0;
};

}  // namespace engine
