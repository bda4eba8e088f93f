#pragma once
// Row record of GachaTable. One entry of a gacha pool and its weight in that pool.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

class TableReader;

struct GachaData {
  std::uint8_t Pool = 0;  // pool number
  std::string ItemID;
  int Probability = 0;  // weight

  friend bool operator==(const GachaData&, const GachaData&) = default;
};

// Fills a row from its JSON object; defined with GachaTable.
void ReadRow(const TableReader& reader, GachaData& row);
