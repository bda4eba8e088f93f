#pragma once
// A dark (or light) rim around the glyphs of the Text on the same object,
// so a label stays readable whatever picture is behind it: the text is
// drawn once more in the outline colour, moved by the effect distance in
// eight directions, underneath the text itself. The distance is in canvas
// units; the outline fades with the text.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::UI {

class Outline : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

 private:
  Color effectColor_{0, 0, 0, 1};
  Vector2 effectDistance_{2, 2};
};

}  // namespace engine::UI
