#pragma once
// A decoration-book page: eight decoration cells and the total bonus of the
// player's cat parts in its header.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/collection/album/BookPageElement.h"
#include "game/collection/album/DecorationElement.h"

class DecorationPageElement : public BookPageElement {
 public:
  engine::Ref<engine::UI::Text> TextBonusTips;
  std::vector<engine::Ref<DecorationElement>> DecorationElements;
  void ShowOwnership() override;

 protected:
  void MakeCells() override;
  void SetCell(int slot, const std::string& id) override;
  void AfterRefresh() override;
  int CellCount() const override { return static_cast<int>(DecorationElements.size()); }
};
