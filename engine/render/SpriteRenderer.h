#pragma once
// Draws a sprite at its object's position, turned and scaled with the object:
// the sprite's pivot sits on the position, one world unit spans the sprite's
// pixels-per-unit, the colour multiplies the texels (alpha included), and
// flipX / flipY mirror it about the pivot as a negative scale would. In the
// sliced mode the sprite is stretched to size() world units, keeping its
// nine-slice borders at their natural size (a sprite without borders just
// stretches).

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // The drawn size in world units before the object's scale: the sprite's own size in the simple mode.
  Vector2 size() const;
  // Sets the size the sliced mode stretches to.
  void SetSize(Vector2 size) { size_ = size; }

  // The world area it covers (lower-left corner and size), turned corners included; empty without a sprite.
  Rect bounds() const;

  void Render(const RenderContext& context) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{};
};

}  // namespace engine
