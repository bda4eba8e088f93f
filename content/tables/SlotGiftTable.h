#pragma once
// The outcomes of a gift box, a slot table read from its own file; see SlotTable.

#include <string_view>

#include "content/tables/SlotTable.h"

class SlotGiftTable : public SlotTable {
 public:
  SlotGiftTable() = default;
  explicit SlotGiftTable(std::string_view content) : SlotTable(content, "SlotGiftTable") {}
};
