#pragma once
// What a graphic draws with during the interface pass: the target, the
// alpha of the canvas groups above it and its canvas's scale factor, and
// the one mapping every graphic needs: a rectangle of an element's own
// space (y up, relative to its pivot) to target pixels (y down), moved,
// scaled, mirrored and turned with the element's Transform. Under a screen
// canvas world units are target pixels with y up, so the mapping only flips y.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
class RenderTarget;
class Transform;
}  // namespace engine

namespace engine::UI {

class UIDrawContext {
 public:
  explicit UIDrawContext(RenderTarget& target) : target_(target) {}

  RenderTarget& target() const { return target_; }
  float groupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha) { groupAlpha_ = alpha; }
  float canvasScale() const { return canvasScale_; }
  void SetCanvasScale(float scale) { canvasScale_ = scale > 0 ? scale : 1; }

  // A world point of a screen canvas in target pixels.
  Vector2 ToTarget(Vector3 world) const;
  // Draws the source texels of a texture over the local rectangle of the transform's space.
  void DrawQuad(const Transform& transform, const Rect& local, const Texture& texture, RectInt source,
                Color tint) const;
  // Fills the local rectangle with a colour.
  void FillQuad(const Transform& transform, const Rect& local, Color tint) const;
  // The target's upload of the picture (nullptr when it cannot be made).
  Texture* TextureOf(const engine::Image& image, TextureVariant variant = TextureVariant::Normal) const;

 private:
  RenderTarget& target_;
  float groupAlpha_ = 1;
  float canvasScale_ = 1;
  // One white texel that plain-colour rectangles are drawn with.
  static inline std::shared_ptr<engine::Image> white_;
};

}  // namespace engine::UI
