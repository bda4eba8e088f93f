#pragma once
// How a picture of a bundle becomes a sprite: the pivot that sits on the
// object's position (0..1 from the picture's lower-left corner) and how many
// pixels make one world unit. A picture "x.png" takes them from its optional
// sidecar "x.sprite.json" beside it, for example
//   {"pivot": [0.5, 0], "pixelsPerUnit": 64}
// A picture without a sidecar, and every field that is missing or unusable,
// keeps the defaults: the centre and 100 pixels per unit.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct SpriteInfo {
  static constexpr float kDefaultPixelsPerUnit = 100;

  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;

  // Reads a sidecar's text. `where` names the sidecar (bundle and file) in the warning logged for each
  // field that is malformed or out of range, or for text that is not a JSON object; such fields keep
  // their defaults. Unknown fields are ignored.
  static SpriteInfo Parse(std::string_view json, std::string_view where);

  friend bool operator==(const SpriteInfo&, const SpriteInfo&) = default;
};

}  // namespace engine
