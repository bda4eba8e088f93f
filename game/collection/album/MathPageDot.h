#pragma once
// The row of page dots under a book page: one dot per content page, the
// current one in its own colour. Dots are made the first time and only
// recoloured afterwards; touching a dot reports its index.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class MathPageDot : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> RectTransformThis;
  // The element template one dot is made from.
  std::string PageDotTemplate = "PageDot";
  engine::Vector2 Spacing{48, 0};
  engine::Color ColorNowPage{1, 0.55f, 0.6f, 1};
  engine::Color ColorOtherPage{1, 1, 1, 0.6f};
  std::vector<engine::Ref<engine::UI::Image>> images;
  int Page = 0;
  // Told the index of a touched dot.
  std::function<void(int index)> onDot;

  // Makes `pages` dots the first time (later calls only recolour) and marks `current`.
  void SetPageDot(int pages, int current);
  // Where dot i of `pages` sits: centred on the row, odd dots raised by Spacing.y.
  static engine::Vector2 DotPosition(int i, int pages, engine::Vector2 spacing);

 private:
  void Recolour(int current);
};
