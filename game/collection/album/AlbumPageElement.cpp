#include "game/collection/album/AlbumPageElement.h"

#include "content/ui/UIStation.h"

void AlbumPageElement::MakeCells() {
  engine::RectTransform* content = RectTransformContent.Get();
  engine::Transform* parent = content ? content->transform() : transform();
  for (int i = 0; i < ItemNum; ++i)
    if (auto* cell = UIStation::LoadElement<AlbumElement>("AlbumElement", parent)) {
      cell->gameObject()->SetName("Cell" + std::to_string(i));
      AlbumElements.push_back(cell);
    }
}

void AlbumPageElement::SetCell(int slot, const std::string& id) {
  if (AlbumElement* cell = AlbumElements[static_cast<std::size_t>(slot)].Get()) cell->SetData(id);
}

void AlbumPageElement::ShowOwnership() {
  for (const auto& each : AlbumElements)
    if (AlbumElement* cell = each.Get()) cell->ShowOwnership();
}
