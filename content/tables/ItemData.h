#pragma once
// Row record of ItemTable. One item: coins, gems, power-ups, plates, colours, backgrounds, cat parts.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

class TableReader;

struct ItemData {
  std::string LocalName;
  int Stage = 0;
  std::uint8_t Rank = 0;
  std::string Feature;
  std::uint8_t Only = 0;  // 1 = one-off item, owned at most once

  friend bool operator==(const ItemData&, const ItemData&) = default;
};

// Fills a row from its JSON object; defined with ItemTable.
void ReadRow(const TableReader& reader, ItemData& row);
