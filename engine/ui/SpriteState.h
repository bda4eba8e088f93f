#pragma once
// The sprites a control's target image shows in each state (sprite-swap
// transition); an empty one keeps the image's own sprite.

#include <memory>

#include "engine/render/Sprite.h"

namespace engine::UI {

struct SpriteState {
  std::shared_ptr<const Sprite> highlightedSprite;
  std::shared_ptr<const Sprite> pressedSprite;
  std::shared_ptr<const Sprite> selectedSprite;
  std::shared_ptr<const Sprite> disabledSprite;
};

}  // namespace engine::UI
