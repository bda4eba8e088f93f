/*
 * Builds a page's decoration cells, fills them by slot and keeps the header's bonus text up to
 * date. MakeCells has to run before SetCell, which indexes the list it fills without a range
 * check.
 */
#include "game/collection/album/DecorationPageElement.h"

#include "content/ui/UIStation.h"
#include "game/collection/DecorationBonus.h"

void DecorationPageElement::MakeCells() {
  engine::RectTransform* content = RectTransformContent.Get();
  engine::Transform* parent = content ? content->transform() : transform();
  for (int i = 0; i < ItemNum; ++i)
    if (auto* cell = UIStation::LoadElement<DecorationElement>("DecorationElement", parent)) {
      // An element that fails to load leaves no gap in the list, so the number in a later cell's
      // name can be higher than its index.
      cell->gameObject()->SetName("Cell" + std::to_string(i));
      DecorationElements.push_back(cell);
    }
}

void DecorationPageElement::SetCell(int slot, const std::string& id) {
  if (DecorationElement* cell = DecorationElements[static_cast<std::size_t>(slot)].Get()) cell->SetData(id);
}

void DecorationPageElement::AfterRefresh() {
  if (auto* text = TextBonusTips.Get())
    text->SetText("+" + DecorationBonus::Text(DecorationBonus::Overall()) + "%");
}

void DecorationPageElement::ShowOwnership() {
  for (const auto& each : DecorationElements)
    if (DecorationElement* cell = each.Get()) cell->ShowOwnership();
  AfterRefresh();
}
