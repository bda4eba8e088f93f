/*
 * Checks and repairs the region and scale before a sprite is built; the short overload hands the
 * whole image to the full one.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Console.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<const Image> image) {
  // Returns before the image's size is read, and leaves the logging to the full overload.
  if (!image) return Create(std::move(name), nullptr, {});
  const RectInt whole{0, 0, image->width(), image->height()};
  return Create(std::move(name), std::move(image), whole);
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<const Image> image,
                                             RectInt rect, Vector2 pivot, float pixelsPerUnit,
                                             SpriteBorder border) {
  if (!image) {
    Console::LogError("The sprite '" + name + "' has no image");
    return nullptr;
  }
  const RectInt whole{0, 0, image->width(), image->height()};
  const RectInt inside = whole.Intersect(rect);
  if (inside != rect) {
    Console::LogWarning("The sprite '" + name + "' reaches outside its image '" + image->name() +
                        "'; it is cut to the image");
    // In a 100 x 50 image, a 40-wide region starting at x 80 is cut to 20; one lying wholly
    // outside has nothing left and becomes the whole image.
    rect = inside.IsEmpty() ? whole : inside;
  }
  // The negated test also catches NaN, which a plain "<= 0" would let through.
  if (!(pixelsPerUnit > 0)) {
    Console::LogWarning("The sprite '" + name + "' has no pixels per unit; using " +
                        std::to_string(static_cast<int>(kDefaultPixelsPerUnit)));
    pixelsPerUnit = kDefaultPixelsPerUnit;
  }
  return std::make_shared<const Sprite>(Private{}, std::move(name), std::move(image), rect, pivot,
                                        pixelsPerUnit, border);
}

}  // namespace engine
