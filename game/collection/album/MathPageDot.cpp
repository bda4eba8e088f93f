/*
 * Builds a centred row of touchable dots on the first SetPageDot call that has pages, and
 * recolours the row on every call.
 */
#include "game/collection/album/MathPageDot.h"

#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"

engine::Vector2 MathPageDot::DotPosition(int i, int pages, engine::Vector2 spacing) {
  // With 5 pages and a spacing of 48, dot 0 sits at 0 - 48 * 4 / 2 = -96 and dot 4 at 192 - 96 =
  // 96.
  return {spacing.x * static_cast<float>(i) - spacing.x * static_cast<float>(pages - 1) / 2,
          i % 2 == 1 ? spacing.y : 0.0f};
}

void MathPageDot::SetPageDot(int pages, int current) {
  if (images.empty() && pages > 0) {
    engine::RectTransform* row = RectTransformThis.Get();
    engine::Transform* parent = row ? row->transform() : transform();
    for (int i = 0; i < pages; ++i) {
      engine::GameObject* dot = UIStation::LoadElement(PageDotTemplate, parent);
      if (!dot) break;
      dot->SetName("Dot" + std::to_string(i));
      if (auto* rect = dot->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(DotPosition(i, pages, Spacing));
      engine::Transform* touch =
          dot->transform()->childCount() > 0 ? dot->transform()->GetChild(0) : dot->transform();
      if (auto* button = touch->gameObject()->GetComponent<engine::UI::Button>())
        button->onClick().Add([this, i] {
          if (onDot) onDot(i);
        });
      // Pushed even when the dot has no Image, so that a list index stays equal to the page number
      // Recolour compares it with.
      images.push_back(dot->GetComponent<engine::UI::Image>());
    }
  }
  Recolour(current);
}

void MathPageDot::Recolour(int current) {
  Page = current;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (engine::UI::Image* image = images[i].Get())
      image->SetColor(static_cast<int>(i) == current ? ColorNowPage : ColorOtherPage);
}
