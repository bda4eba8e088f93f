#pragma once
// One key of a clip's sprite channel: from its time on (until the next key)
// the part shows this sprite. Content fills in the sprite it found for the
// name; a key whose sprite could not be found changes nothing.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

struct AnimationSpriteKey {
  float time = 0;
  std::string spriteName;
  std::shared_ptr<const Sprite> sprite;

  friend bool operator==(const AnimationSpriteKey&, const AnimationSpriteKey&) = default;
};

}  // namespace engine
