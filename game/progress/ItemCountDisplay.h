#pragma once
// How the count of a power-up (or cat-part) item is shown beside its level:
// a slider and a "progress/need" text for the progress inside the current
// level, "Max" at the top level. The state popup, the power-up info popup and
// the gacha card show counts this way.

#include <cstdint>
#include <string>

namespace engine::UI {
class Slider;
class Text;
}  // namespace engine::UI

class ItemCountDisplay {
 public:
  float maxValue = 1;
  float value = 0;
  std::string text;

  // The display of count `count` at level `level` (0 to 5); a level outside
  // that range is logged and shown as level 0.
  static ItemCountDisplay Of(int level, std::int64_t count);
  // Shows it on a slider and a text (either may be missing).
  void ApplyTo(engine::UI::Slider* slider, engine::UI::Text* label) const;
};
