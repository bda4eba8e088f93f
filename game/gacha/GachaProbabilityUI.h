#pragma once
// One probability panel of the gacha menu: a dark mask with its texts and
// rank tags. Showing makes the mask ColorShow and the other graphics white;
// hiding makes all of them transparent (and lets touches through).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GachaProbabilityUI : public engine::Component {
 public:
  static constexpr engine::Color ColorShow{0, 0, 0, 0.74509805f};

  engine::Ref<engine::UI::Image> mask;
  // The panel's title and odds texts and its rank tags.
  std::vector<engine::Ref<engine::UI::Graphic>> graphics;
  engine::Ref<engine::UI::Text> title;
  engine::Ref<engine::UI::Text> odds;

  void ShowPanel();
  void HidePanel();
  bool IsShown() const { return shown_; }

 private:
  void Paint(engine::Color maskColor, engine::Color graphicColor);
  bool shown_ = false;
};
