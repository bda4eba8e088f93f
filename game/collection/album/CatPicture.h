#pragma once
// How the album and the decoration book draw a cat's pictures: the sprite at
// its native size, scaled down (the three smallest kittens by the square of
// the scale, as their pictures are drawn larger), or as the black silhouette.

#include <string>

#include "content/resources/eBundle.h"

namespace engine::UI {
class Image;
}

class CatPicture {
 public:
  // Sets the sprite of bundle/asset at native size and scale; a missing sprite leaves the image clear.
  static void Set(engine::UI::Image* image, eBundle bundle, const std::string& asset,
                  const std::string& catId, float scaleDown);
  // Normal drawing or the single-colour black material.
  static void Silhouette(engine::UI::Image* image, bool silhouette);
  static float ScaleFor(const std::string& catId, float scaleDown);
};
