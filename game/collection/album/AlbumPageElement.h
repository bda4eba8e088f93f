#pragma once
// An album page: eight album cells.

#include <vector>

#include "engine/core/Object.h"
#include "game/collection/album/AlbumElement.h"
#include "game/collection/album/BookPageElement.h"

class AlbumPageElement : public BookPageElement {
 public:
  std::vector<engine::Ref<AlbumElement>> AlbumElements;
  void ShowOwnership() override;

 protected:
  void MakeCells() override;
  void SetCell(int slot, const std::string& id) override;
  int CellCount() const override { return static_cast<int>(AlbumElements.size()); }
};
