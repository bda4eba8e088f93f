#pragma once
// A picture drawn straight from an image rather than a sprite (a captured
// screen, a generated picture), with a rectangle of texture coordinates
// (0..1, y up from the bottom) choosing the part shown.

#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Image;
}

namespace engine::UI {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<engine::Image>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<engine::Image> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }

  // Sizes the rectangle to the shown part's pixels.
  void SetNativeSize() override;
  void Draw(UIDrawContext& context) override;

 private:
  RectInt SourceRect() const;

  std::shared_ptr<engine::Image> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::UI
