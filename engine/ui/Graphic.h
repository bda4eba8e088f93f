#pragma once
// The base of everything an interface canvas draws (images, texts): its
// colour, whether it catches touches (raycastTarget), its material, and a
// second colour that transitions and fades animate without touching the
// colour the game set (a button's tint multiplies onto its image's
// colour). Graphics are drawn and hit-tested by the canvas pass in
// hierarchy order; a graphic needs a rect transform and adds one when its
// object has none. Subclasses that override Awake or Update call these.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace engine::UI {

class Material;
class UIDrawContext;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // nullptr draws the picture as it is.
  const std::shared_ptr<const Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) its object.
  Canvas* canvas() const;

  // The transition colour, multiplied onto color when drawn.
  Color canvasRendererColor() const { return tint_; }
  void SetCanvasRendererColor(Color c);
  // Moves the transition colour to the target over the duration (0 = at once); alpha and colour selectable.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // The colour a quad of this graphic is drawn with under groups of this alpha.
  Color DrawColor(float groupAlpha) const;
  // The upload a picture of this graphic needs (a silhouette under a single-colour material).
  TextureVariant textureVariant() const;

  // Sizes the rect transform to the picture's own size (pictures only).
  virtual void SetNativeSize() {}
  // Whether a screen point (pixels, y up) is on the graphic: inside its rectangle.
  virtual bool Raycast(Vector2 screenPoint) const;
  // Draws itself; the canvas pass calls it in drawing order.
  virtual void Draw(UIDrawContext& context) = 0;

 protected:
  void Awake() override;
  void Update() override;
  // The point in its own space (relative to the pivot, y up) under a screen point.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<const Material> material_;
  Color tint_ = Color::White();
  // The running cross-fade.
  Color fadeFrom_{}, fadeTo_{};
  float fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fading_ = false, fadeUnscaled_ = true;
};

}  // namespace engine::UI
