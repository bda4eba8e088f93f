#pragma once
// The outcomes of a rare box, a slot table read from its own file; see SlotTable.

#include <string_view>

#include "content/tables/SlotTable.h"

class SlotRareTable : public SlotTable {
 public:
  SlotRareTable() = default;
  explicit SlotRareTable(std::string_view content) : SlotTable(content, "SlotRareTable") {}
};
