#pragma once
// A named region of an image as the world draws it: the region in pixels
// (top-left origin), the pivot that sits on the object's position (0..1 from
// the region's lower-left corner, as the art tools give it), how many pixels
// make one world unit, and optional nine-slice borders in pixels for
// renderers that stretch it. Sprites are immutable and shared.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

// Nine-slice borders in pixels; these edges keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // The whole image, pivot at its centre.
  static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<const Image> image);
  // A region is clamped to the image and a non-positive pixels-per-unit is replaced, both with a console
  // line; without an image there is no sprite (nullptr, logged).
  static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<const Image> image,
                                              RectInt rect, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              SpriteBorder border = {});

  const std::string& name() const { return name_; }
  const std::shared_ptr<const Image>& image() const { return image_; }
  const RectInt& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }
  // The region's size in world units.
  Vector2 size() const {
    return {static_cast<float>(rect_.width) / pixelsPerUnit_,
            static_cast<float>(rect_.height) / pixelsPerUnit_};
  }

 private:
  struct Private {};

 public:
  Sprite(Private, std::string name, std::shared_ptr<const Image> image, RectInt rect, Vector2 pivot,
         float pixelsPerUnit, SpriteBorder border)
      : name_(std::move(name)),
        image_(std::move(image)),
        rect_(rect),
        pivot_(pivot),
        pixelsPerUnit_(pixelsPerUnit),
        border_(border) {}

 private:
  std::string name_;
  std::shared_ptr<const Image> image_;
  RectInt rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
};

}  // namespace engine
